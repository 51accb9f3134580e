/*
 * Turns the raw diary log into readable pages. A day starts with a header byte that has the top
 * bit set, followed by a day byte and a flags byte, and then holds three-byte entries of hour,
 * minute and event code. DiaryDayStarts finds the header offsets and DiaryYears rebuilds their
 * full years. DiaryDateLine and DiaryPageText then render one day from its header offset.
 */
#include "world/diary_pages.h"

namespace mofu {

const char* const DiaryText[kDiaryTextCount] = {
    "",
    "",
    "遊びに出発！",
    "帰ってきたよ",
    "さんぽへ出発！",
    "トランプ（勝ったよ！)",
    "トランプ（負けたみたい…)",
    "べんきょう（教えてもらったよ！)",
    "べんきょう（わかんなかったみたい)",
    "うんどう（ばっちり！)",
    "うんどう（ちょっと無理したかな？)",
    "うんどう（楽すぎたみたい…)",
    "パラゴン城へ！",
    "海をこえたよ！",
    "海をこえられなかったみたい…",
    "どうくつをこえたよ！",
    "どうくつでまよったみたい…",
    "パラゴン城に入ったよ！",
    "パラゴン城で迷ったみたい…",
    "パラゴンに勝ったよ！やったね！",
    "パラゴンに負けちゃったみたい…",
    "モフスコープを手にいれたよ！",
    "マップを手にいれたよ！",
    "スタディ君を手にいれたよ！",
    "すいしょうを手にいれたよ！",
    "お天気パラソルを手にいれたよ！",
    "ともだちにっきを手にいれたよ！",
    "モフッタにっきを公開！！",
    "くんしょうを手にいれたよ！！！",
    "",
    "",
    "",
    "キュンちゃんがあそびにきたよ！",
    "ジンニン君があそびにきたよ！",
    "エッグちゃんがあそびにきたよ！",
    "サボンちゃんがあそびにきたよ！",
    "コッコおじさんがあそびにきたよ！",
    "ふりかけごはんを食べたよ",
    "スパゲティを食べたよ",
    "おさしみを食べたよ",
    "ハンバーグを食べたよ",
    "サラダを食べたよ",
    "おみそしるをのんだよ",
    "チョコレートを食べたよ",
    "パインを食べたよ！",
    "にっきかいし！",
    "おやすみなさい…",
    "おはようございます！",
    "つかれちゃったみたい…",
    "パラゴンと対決！",
    "さんぽからかえってきたよ",
    "トランプをじゃまされたみたい",
    "うんどうをじゃまされたみたい",
    "おこづかいでパインをたべたよ",
    "寝てたのにおこされたよ",
    "夜型になっちゃったみたい…",
    "友達のところにでかけたよ",
    "迷って帰ってきたよ",
    "友達のところから帰ってきたよ",
    "ジンニっぴ？？？",
    "お花が芽をだしたよ",
    "お花に葉っぱがついたよ",
    "お花がさいたよ！",
    "お花がかれちゃったみたい…",
    "不眠症になったみたい…",
    "不眠症がなおったよ！",
    "オニオン君があそびにきたよ！",
    "大きいパインを食べたよ！！！",
    "日記のページがないのでおしまい",
    "日",
    "月",
    "火",
    "水",
    "木",
    "金",
    "土",
    "はれ",
    "あめ",
};

namespace {

constexpr int kScanLimit = kDiaryBytes - 1;
constexpr int kEntriesPerPage = 15;
constexpr int kRoomyPage = 8;  // fewer entries than this are spaced out

// 0xFE and 0xFF also have the top bit set but are not headers; 0xFF also ends the scan in
// DiaryDayStarts.
bool DayStart(uint8_t b) { return (b & 0x80) && b != 0xFE && b != 0xFF; }

}  // namespace

std::vector<int> DiaryDayStarts(const DiaryBytes& log) {
  std::vector<int> starts;
  for (int i = 0; i < kScanLimit && log[i] != 0xFF; ++i) {
    if (!DayStart(log[i])) continue;
    // At most kMaxDiaryDays (400) headers are kept; any later ones are dropped.
    if (static_cast<int>(starts.size()) == kMaxDiaryDays) break;
    starts.push_back(i);
  }
  return starts;
}

std::vector<int> DiaryYears(const DiaryBytes& log, const std::vector<int>& starts, int thisYear) {
  std::vector<int> years(starts.size());
  // The newest day may lie a year ahead of the clock (a clock set back a
  // little); every older day lies in the eight years up to the next one.
  int latest = thisYear + 1;
  for (size_t i = starts.size(); i-- > 0;) {
    const int stored = (log[starts[i]] >> 4) & 7;
    int y = latest;
    while (((y - 98) % 8 + 8) % 8 != stored) --y;
    years[i] = latest = y;
  }
  return years;
}

std::string DiaryDateLine(const DiaryBytes& log, int start, int year) {
  const uint8_t b0 = log[start];
  const int month = b0 & 0x0F;
  const int day = start + 1 < kDiaryBytes ? log[start + 1] : 0;
  const int flags = start + 2 < kDiaryBytes ? log[start + 2] : 0;
  // A damaged header must not index past the names.
  const int weekday = flags >> 4;
  const char* weekdayName = weekday <= 6 ? DiaryText[69 + weekday] : "？";
  // Any nonzero low nibble of the flags picks the rain name (77), and zero picks the sun name
  // (76).
  const char* weather = DiaryText[76 + ((flags & 0x0F) != 0 ? 1 : 0)];
  return std::to_string(year + 1900) + "年 " + std::to_string(month + 1) + "月 " + std::to_string(day) + "日" + "(" +
         weekdayName + ")  " + weather;
}

std::string DiaryPageText(const DiaryBytes& log, int start) {
  struct Entry {
    int hour, minute, code;
  };
  std::vector<Entry> entries;
  // Reads entries in threes until a byte with the top bit set, which is the next header, or until
  // a whole triple no longer fits in the log.
  for (int i = start + 3; i + 2 < kDiaryBytes && !(log[i] & 0x80); i += 3)
    entries.push_back({log[i], log[i + 1], log[i + 2]});

  // When a day has fewer than 8 entries, each line is followed by a blank one.
  const bool roomy = entries.size() < kRoomyPage;
  std::string text;
  for (size_t n = 0; n < entries.size(); ++n) {
    const Entry& e = entries[n];
    if (e.hour < 10) text += ' ';
    text += std::to_string(e.hour) + ":";
    if (e.minute < 10) text += '0';
    text += std::to_string(e.minute) + "     ";
    if (e.code >= 0 && e.code <= 68) text += DiaryText[e.code];
    text += '\n';
    if (roomy) text += '\n';
    // After the 15th entry the page-full notice is added, but the loop keeps going, so any later
    // entry is still listed after it.
    if (n + 1 == kEntriesPerPage) {
      text += "ページがたりないので今日はここでおしまい";
      // Only the log's closing event can follow a full day.
      if (n + 1 < entries.size()) text += '\n';
    }
  }
  return text;
}

}  // namespace mofu

// Message boxes keep their lines whole, or break them where Japanese reads
// well, at every display size.
#include "ui/messagebox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextLayout>
#include <QTimer>

#include "ui/assets.h"
#include "ui/qtplatform.h"

namespace mofu {
namespace {

// The lines a label draws: its own, each wrapped as it wraps at its width.
QStringList DrawnLines(const QLabel& l) {
  QStringList out;
  const int width = l.contentsRect().width();
  for (const QString& own : l.text().split('\n')) {
    QTextLayout layout(own, l.font());
    QTextOption wrap;
    wrap.setWrapMode(l.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(wrap);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      out << own.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
  }
  return out;
}

// Where a line may end when the text itself does not break it there.
bool ReadsWell(const QString& before, const QString& after) {
  if (before.isEmpty() || after.isEmpty()) return true;
  if (QStringLiteral("。、，．！？」』）ーぁぃぅぇぉっゃゅょァィゥェォッャュョ").contains(after.front())) return false;
  return QStringLiteral("。、！？」』）/ ").contains(before.back()) || QStringLiteral("「『（").contains(after.front());
}

struct Shown {
  QStringList lines;  // as drawn
  QString text;       // as given
  QRect box, screen;
};

Shown ShowBox(int scale, const QString& text) {
  QtPlatform plat(scale);
  Shown seen;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) seen.lines = DrawnLines(*label);
    seen.box = box->frameGeometry();
    seen.screen = box->screen()->availableGeometry();
    for (QAbstractButton* b : box->buttons()) b->click();
  });
  poll.start();
  plat.MessageBox(text.toStdString(), "モフっぴ", MsgIcon::Question, MsgButtons::YesNo);
  return seen;
}

TEST(MessageBoxes, LinesBreakOnlyWhereTheyReadWellAtEveryDisplaySize) {
  const QString texts[] = {
      "終了します。よろしいですか？",
      "「たろう」を削除します\nよろしいですか？",
      "セーブファイル「/home/taro/.local/share/mofuppi/Mofuppi.sav」を読みこめません。\n（権限がありません）\n\n"
      "新しいモフっぴをはじめますか？\n（いいえ：終了します。ファイルの持ち主と権限を確かめてから、\nもう一度起動してく"
      "ださい）",
  };
  for (int scale : {1, 2, 3}) {
    for (const QString& text : texts) {
      SCOPED_TRACE(QString("%1x: %2").arg(scale).arg(text).toStdString());
      const Shown seen = ShowBox(scale, text);
      ASSERT_FALSE(seen.lines.isEmpty());
      // Every line the text breaks stays one line where it fits the screen.
      QString rest = text;
      for (const QString& line : seen.lines) {
        ASSERT_TRUE(rest.startsWith(line)) << line.toStdString();
        rest = rest.mid(line.size());
        if (rest.startsWith('\n')) {
          rest = rest.mid(1);
          continue;
        }
        EXPECT_TRUE(ReadsWell(line, rest))
            << "broken between \"" << line.toStdString() << "\" and \"" << rest.left(4).toStdString() << "\"";
      }
      EXPECT_TRUE(seen.screen.contains(seen.box)) << "the box is wider than the screen";
    }
  }
  // The close question is one line at every size.
  for (int scale : {1, 2, 3}) EXPECT_EQ(ShowBox(scale, texts[0]).lines, QStringList{texts[0]}) << scale << "x";
}

TEST(MessageBoxes, ATooWideLineBreaksAfterWhatEndsAPhrase) {
  const QFontMetrics fm(PetFont(36));
  struct Case {
    QString text;
    QString room;  // as wide as this
    QStringList lines;
  };
  const Case cases[] = {
      {"終了します。よろしいですか？", "終了します。よろしいですか？", {"終了します。よろしいですか？"}},
      {"終了します。よろしいですか？", "終了します。よろし", {"終了します。", "よろしいですか？"}},
      {"ファイルの持ち主と権限を確かめるか、ファイルを削除してから、",
       "ファイルの持ち主と権限を確かめるか、ファイ",
       {"ファイルの持ち主と権限を確かめるか、", "ファイルを削除してから、"}},
      {"セーブファイル「Mofuppi.sav」を", "セーブファイル「Mof", {"セーブファイル", "「Mofuppi.sav」を"}},
      // Nowhere it reads well: where it fits, but never before a small kana.
      {"ちょっとまってね", "ちょっとま", {"ちょっと", "まってね"}},
      {"あいうえおかきくけこ", "あいうえお", {"あいうえお", "かきくけこ"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(BoxLines(c.text, fm, fm.horizontalAdvance(c.room)), c.lines);
  }
}

TEST(MessageBoxes, ALineWithNowhereToBreakIsNeverCutInsideALetter) {
  const QFontMetrics fm(PetFont(36));
  // Letters of two UTF-16 units, and letters with a combining mark, no break point anywhere.
  const QString texts[] = {QString::fromUtf8("𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷"),
                           QString::fromUtf8("e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301")};
  for (const QString& text : texts)
    for (int room = 1; room <= fm.horizontalAdvance(text); room += 3) {
      SCOPED_TRACE(room);
      const QStringList lines = BoxLines(text, fm, room);
      EXPECT_EQ(lines.join(""), text);
      for (const QString& line : lines) {
        ASSERT_FALSE(line.isEmpty());
        EXPECT_FALSE(line.front().isLowSurrogate() || line.front().isMark()) << "a line begins inside a letter";
        EXPECT_FALSE(line.back().isHighSurrogate()) << "a line ends inside a letter";
      }
    }
}

}  // namespace
}  // namespace mofu

#include "ui/messagebox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QStringList>

#include "ui/plaintext.h"

namespace mofu {

namespace {

// A line reads well broken after these, or before an opening bracket; none
// begins with the second set.
const QString kEndsALine = QStringLiteral("。、，．！？」』）】：；… 　/");
const QString kOpens = QStringLiteral("「『（【");
const QString kNeverBegins = QStringLiteral("。、，．！？」』）】：；…ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ");

bool ReadsWell(const QString& line, qsizetype at) {
  if (at <= 0 || at >= line.size() || kNeverBegins.contains(line[at])) return false;
  return kEndsALine.contains(line[at - 1]) || kOpens.contains(line[at]);
}

// The widest Qt lets a message box be on a screen this wide.
int WidestBox(int screenWidth) { return screenWidth <= 1024 ? screenWidth : qMin(screenWidth - 480, 1000); }

}  // namespace

QStringList BoxLines(const QString& text, const QFontMetrics& fm, int room) {
  QStringList out;
  for (QString line : text.split('\n')) {
    while (line.size() > 1 && fm.horizontalAdvance(line) > room) {
      // The longest start of the line that fits, then back to where it reads well.
      qsizetype fits = 1;
      while (fits < line.size() && fm.horizontalAdvance(line.left(fits + 1)) <= room) ++fits;
      qsizetype at = fits;
      while (at > 0 && !ReadsWell(line, at)) --at;
      // Nowhere (a long path): anywhere a line may begin, never inside a
      // letter (a surrogate pair, or a letter and its marks).
      if (at == 0) {
        auto inside = [&line](qsizetype i) { return line[i].isLowSurrogate() || line[i].isMark(); };
        for (at = fits; at > 1 && (kNeverBegins.contains(line[at]) || inside(at));) --at;
        while (at < line.size() && inside(at)) ++at;
        if (at == line.size()) break;  // one letter wider than the room
      }
      out << line.left(at);
      line = line.mid(at);
    }
    out << line;
  }
  return out;
}

PetBox::PetBox(Icon icon, const QString& caption, const QString& text, StandardButtons buttons, QWidget* parent)
    : QMessageBox(parent) {
  setTextFormat(Qt::PlainText);
  setIcon(icon);
  setWindowTitle(TitleText(caption));
  setText(text);
  setStandardButtons(buttons);
}

void PetBox::showEvent(QShowEvent* event) {
  KeepLinesWhole();
  QMessageBox::showEvent(event);
}

void PetBox::KeepLinesWhole() {
  auto* label = findChild<QLabel*>("qt_msgbox_label");
  const QScreen* on = screen();
  if (!label || !on || !layout()) return;
  // Qt breaks a box's lines at half the screen's width, wherever that falls:
  // with large letters, in the middle of a word. The lines are broken here
  // instead, where they read well, only as far as the widest box needs, and
  // the text gets the room its widest line takes.
  const QFontMetrics fm(label->font());
  const QString text = this->text();
  const int widest = WidestBox(on->availableGeometry().width());
  int room = widest;
  for (int tries = 0; tries < 4; ++tries) {
    const QStringList lines = BoxLines(text, fm, room);
    int need = 0;
    for (const QString& line : lines) need = qMax(need, fm.horizontalAdvance(line) + 1);
    label->setMinimumWidth(need);
    setText(lines.join('\n'));
    layout()->invalidate();
    const int over = layout()->totalMinimumSize().width() - widest;
    if (over <= 0) return;
    room = need - over;
  }
}

}  // namespace mofu

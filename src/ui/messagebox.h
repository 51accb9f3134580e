#pragma once
// Every message box of the program is a PetBox: its text is shown as written,
// never as markup, and its lines break where the text breaks them, or, when a
// line is wider than a box may be, where Japanese reads well.
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QFontMetrics;
class QWidget;

namespace mofu {

class PetBox : public QMessageBox {
 public:
  PetBox(Icon icon, const QString& caption, const QString& text, StandardButtons buttons = NoButton,
         QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void KeepLinesWhole();
};

// The lines of `text` in a box whose text has `room` pixels: its own lines,
// each broken further only where it is too wide, after a 、。！？」 or a
// blank, or before a 「（, and never before a small kana or a 、。.
QStringList BoxLines(const QString& text, const QFontMetrics& fm, int room);

}  // namespace mofu

#include "ui/messagebox.h"

#include "ui/plaintext.h"

namespace mofu {

PetBox::PetBox(Icon icon, const QString& caption, const QString& text, StandardButtons buttons, QWidget* parent)
    : QMessageBox(parent) {
  setTextFormat(Qt::PlainText);
  setIcon(icon);
  setWindowTitle(TitleText(caption));
  setText(text);
  setStandardButtons(buttons);
}

}  // namespace mofu

#pragma once
// Every message box of the program is a PetBox: its text is shown as written,
// never as markup.
#include <QMessageBox>
#include <QString>

class QWidget;

namespace mofu {

class PetBox : public QMessageBox {
 public:
  PetBox(Icon icon, const QString& caption, const QString& text, StandardButtons buttons = NoButton,
         QWidget* parent = nullptr);
};

}  // namespace mofu

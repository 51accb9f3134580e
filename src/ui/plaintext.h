#pragma once
// Names, passwords, what a user typed and what a file holds are shown as they
// are written: never read as markup (which would bold them, or load a file an
// <img> names), as a keyboard shortcut or as a caption's placeholder. Every
// label, button, tip and caption the shell makes gets its text through here,
// and every message box is a PetBox.
#include <QLabel>
#include <QString>

class QWidget;

namespace mofu {

// A label whose text is always plain.
class PlainLabel : public QLabel {
 public:
  explicit PlainLabel(QWidget* parent = nullptr);
};

// For a button or a menu item: an '&' is shown, not taken as a shortcut.
QString ButtonText(const QString& text);
// For a tooltip or the tray's tip, which Qt reads as markup when it looks like
// some: such a text is handed over with its markup characters escaped.
QString TipText(const QString& text);
// For a window's caption: "[*]" is shown, not taken as the modified mark.
QString TitleText(const QString& text);

}  // namespace mofu

#pragma once
// The platform's own style, except that the icons of a menu bar too narrow for
// its menus are read when first drawn: reading any picture file at the start
// loads every image format plugin, which the pet's first frame does not need.
// And a menu's check boxes grow with its letters at 2x and 3x.
#include <QProxyStyle>

namespace mofu {

class PetStyle : public QProxyStyle {
  Q_OBJECT

 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;

  // The side of a menu's check box at the display size the menu is drawn at.
  static int MenuCheckSide(const QWidget* menu);
  // The ring round the control that has the keyboard, `width` pixels of the
  // selection colour inside `box`: the same on every button of the windows.
  static void DrawFocusRing(QPainter& p, const QRect& box, int width, const QColor& colour);
};

}  // namespace mofu

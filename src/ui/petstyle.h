#pragma once
// The platform's own style, except that the icons of a menu bar too narrow for
// its menus are read when first drawn: reading any picture file at the start
// loads every image format plugin, which the pet's first frame does not need.
#include <QProxyStyle>

namespace mofu {

class PetStyle : public QProxyStyle {
  Q_OBJECT

 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

}  // namespace mofu

#include "ui/petstyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStyleOptionMenuItem>
#include <QWidget>

#include "ui/formwidget.h"
#include "ui/keyboardcue.h"

namespace mofu {

namespace {

// The style's own icon, asked for the first time it is wanted.
class LateIcon : public QIconEngine {
 public:
  LateIcon(const QStyle* style, QStyle::StandardPixmap which) : style_(const_cast<QStyle*>(style)), which_(which) {}
  void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(p, r, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  bool isNull() override { return false; }
  QIconEngine* clone() const override { return new LateIcon(style_, which_); }

 private:
  const QIcon& Icon() {
    if (!read_ && style_) icon_ = style_->standardIcon(which_);
    read_ = true;
    return icon_;
  }
  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  QIcon icon_;
  bool read_ = false;
};

// The display size a menu is drawn at: its letters are 12 px at 1x.
int MenuScale(const QWidget* menu) { return menu ? qMax(1, menu->font().pixelSize() / 12) : 1; }

constexpr int kCheckSide = 14, kCheckMargin = 4;

// The item as the base style draws it at 2x and 3x: without its own small
// check box, but with the room a large one needs before the text.
bool WithoutSmallCheck(const QStyleOption* option, const QWidget* widget, QStyleOptionMenuItem& item) {
  const auto* menuItem = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (!menuItem || menuItem->checkType != QStyleOptionMenuItem::NonExclusive || MenuScale(widget) < 2) return false;
  item = *menuItem;
  item.checkType = QStyleOptionMenuItem::NotCheckable;
  item.checked = false;
  item.maxIconWidth = qMax(item.maxIconWidth, PetStyle::MenuCheckSide(widget) + 2 * kCheckMargin * MenuScale(widget));
  return true;
}

}  // namespace

int PetStyle::MenuCheckSide(const QWidget* menu) { return kCheckSide * MenuScale(menu); }

void PetStyle::DrawFocusRing(QPainter& p, const QRect& box, int width, const QColor& colour) {
  p.save();
  QPen pen(colour, width);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(box).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
  p.restore();
}

void PetStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const {
  // A button of the pet's windows that has the keyboard wears the ring of his
  // picture buttons while the keyboard is in use, as thick at every display
  // size; never the base style's thin line.
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  if (element == CE_PushButton && widget && button) {
    QStyleOptionButton plain = *button;
    plain.state &= ~(State_HasFocus | State_KeyboardFocusChange);
    QProxyStyle::drawControl(element, &plain, painter, widget);
    const auto* form = qobject_cast<const FormWidget*>(widget->window());
    const int scale = form ? form->scale() : MenuScale(widget->window());
    if (KeyboardCue::ShowsRing(widget))
      DrawFocusRing(*painter, option->rect, 2 * scale, option->palette.color(QPalette::Highlight));
    return;
  }
  QStyleOptionMenuItem item;
  // The menu Alt or F10 chose is drawn as chosen, as one pulled down is; the
  // base style marks it only while its menu is open. The bar has the focus
  // only then, not while the mouse passes over it.
  if (element == CE_MenuBarItem && widget && widget->hasFocus() && (option->state & State_Selected)) {
    if (const auto* barItem = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
      item = *barItem;
      item.state |= State_Sunken;
      QProxyStyle::drawControl(element, &item, painter, widget);
      return;
    }
  }
  if (element != CE_MenuItem || !WithoutSmallCheck(option, widget, item)) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  QProxyStyle::drawControl(element, &item, painter, widget);
  const auto* menuItem = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  const int side = MenuCheckSide(widget), margin = kCheckMargin * MenuScale(widget);
  QStyleOptionButton box;
  box.QStyleOption::operator=(*option);
  box.rect = QRect(option->rect.left() + margin, option->rect.center().y() - side / 2 + 1, side, side);
  box.rect = visualRect(option->direction, option->rect, box.rect);
  box.state &= ~(State_On | State_Off);
  box.state |= menuItem->checked ? State_On : State_Off;
  proxy()->drawPrimitive(PE_IndicatorCheckBox, &box, painter, widget);
}

QSize PetStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                 const QWidget* widget) const {
  QStyleOptionMenuItem item;
  if (type == CT_MenuItem && WithoutSmallCheck(option, widget, item))
    return QProxyStyle::sizeFromContents(type, &item, size, widget);
  return QProxyStyle::sizeFromContents(type, option, size, widget);
}

QIcon PetStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
    return QIcon(new LateIcon(baseStyle(), icon));
  return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace mofu

#include "ui/keyboardcue.h"

#include <QApplication>
#include <QEvent>
#include <QToolTip>
#include <QWidget>
#include <utility>

namespace mofu {

namespace {
KeyboardCue* watching = nullptr;
}  // namespace

void KeyboardCue::Watch() {
  if (!qApp) return;
  if (!watching) {
    watching = new KeyboardCue;
    watching->setParent(qApp);
    qApp->installEventFilter(watching);
  }
  // The windows first show as a mouse user sees them.
  watching->Set(false);
}

bool KeyboardCue::InUse() { return watching && watching->inUse_; }

bool KeyboardCue::ShowsRing(const QWidget* w) { return w && w->hasFocus() && InUse(); }

void KeyboardCue::ShowTip(QWidget* w) {
  if (InUse()) watching->tipFor_ = w;
}

void KeyboardCue::Leave(QWidget* w) {
  if (!watching) return;
  if (watching->tipFor_ == w) watching->tipFor_ = nullptr;
  if (QToolTip::isVisible() && QToolTip::text() == w->toolTip()) QToolTip::hideText();
}

bool KeyboardCue::eventFilter(QObject* o, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
      Set(true);
      break;
    case QEvent::KeyRelease:
      // Shown once the release has gone everywhere it goes: a tip hides at
      // every key going up on its way.
      if (QPointer<QWidget> w = std::exchange(tipFor_, nullptr)) {
        QMetaObject::invokeMethod(
            this,
            [w] {
              if (!w || !ShowsRing(w) || w->toolTip().isEmpty()) return;
              QToolTip::showText(w->mapToGlobal(w->rect().center()), w->toolTip(), w);
            },
            Qt::QueuedConnection);
      }
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      Set(false);
      break;
    default:
      break;
  }
  return QObject::eventFilter(o, e);
}

void KeyboardCue::Set(bool inUse) {
  if (inUse_ == inUse) return;
  inUse_ = inUse;
  // Only the control that has the keyboard wears a ring.
  if (QWidget* f = QApplication::focusWidget()) f->update();
}

}  // namespace mofu

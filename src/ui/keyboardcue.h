#pragma once
// Whether the user works the pet's windows by the keyboard: a key pressed in
// any of them says he does, a mouse button pressed in one that he went back
// to the mouse. The ring round the control that has the keyboard, and the tip
// of a picture Tab comes to, show only while he does, so that the pet looks
// to a mouse user as it always did.
#include <QObject>
#include <QPointer>

class QWidget;

namespace mofu {

class KeyboardCue : public QObject {
 public:
  // Starts watching the application's keys and mouse buttons; once is enough.
  static void Watch();
  static bool InUse();
  // Whether `w` wears the focus ring: it has the keyboard, which is in use.
  static bool ShowsRing(const QWidget* w);
  // The tip of `w`, which the keyboard just brought the focus to, shown
  // beside it once the key is up (a key going up hides any tip), as the
  // mouse shows it; hidden again by Leave().
  static void ShowTip(QWidget* w);
  static void Leave(QWidget* w);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Set(bool inUse);
  bool inUse_ = false;
  QPointer<QWidget> tipFor_;
};

}  // namespace mofu

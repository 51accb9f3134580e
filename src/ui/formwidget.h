#pragma once
// Draws any form model: one child widget per component at its position,
// multiplied by an integer display scale. Only what changed is redrawn.
#include <QEventLoop>
#include <QHash>
#include <QMargins>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/form.h"

class QMenuBar;
class QAction;

namespace mofu {

// What the widgets report to; the platform owns it.
struct ShellHooks {
  std::function<void()> afterEvent;           // after every event handed to the core: redraw
  std::function<void(Form&)> closeRequested;  // a window's close box
};

class FormWidget : public QWidget {
  Q_OBJECT
 public:
  FormWidget(Form& form, int scale, const ShellHooks* hooks = nullptr, QWidget* parent = nullptr);

  Form& form() { return form_; }
  int scale() const { return scale_; }

  // Brings widgets in line with the model; cheap when nothing changed.
  void Sync();
  // Puts the window where the model has its frame.
  void Place();
  // The widget drawing a component (for tests and the gallery).
  QWidget* ComponentWidget(const std::string& name) const;
  QAction* MenuAction(const std::string& name) const;
  QMenu* PopupMenu() { return popup_; }
  // The window as it looks with the menu bar's menu `name` pulled down (the
  // menu may reach past the window's edges); the plain window without it.
  QPixmap GrabWithMenuOpen(const std::string& name);
  // The window with the tip of component `name` shown, as when the pointer
  // rests on its middle (the tip may reach past the window's edges); the
  // plain window when it has none.
  QPixmap GrabWithTip(const std::string& name);
  // The shown texts that do not fit their component even drawn condensed,
  // each as "name: \"text\" needs W x H px, has W x H px".
  QStringList TextsThatDoNotFit() const;
  void SetPopupEnabled(bool on) { popupOnRightClick_ = on; }

  // The frame the desktop draws around its windows, as last seen on one (none
  // until then, and none on a desktop without frames). The model's places are
  // those of the frames; a window whose own frame is not known yet is placed by
  // its inside with this one.
  static QMargins desktopFrame;

  QEventLoop* modalLoop = nullptr;
  bool closingForReal = false;
  // Runs once, just after the window's first frame is on the screen.
  std::function<void()> onFirstPaint;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  struct Item {
    QWidget* widget = nullptr;
    QAction* action = nullptr;
    unsigned rev = 0;
  };
  void Build();
  void SyncItem(size_t i);
  void SyncWindow();
  // The name a screen reader reads for a component, kept with its model.
  void SyncSpokenName(size_t i);
  static void Announce(QWidget* line);
  QMargins OwnFrame() const;  // the desktop's frame around this window, when known
  void SyncTimers();
  QWidget* ParentFor(const Component& c);
  QRect Geometry(const Component& c) const;
  QFont FontFor(const Component& c) const;
  // The room a text has: a label's own box, or up to its parent's edges.
  QSize RoomFor(const Component& c, const QWidget* w) const;
  // The component's font, condensed as far as needed (and still readable)
  // for its text to fit that room.
  QFont FittedFont(const Component& c, const QWidget* w) const;

  void Done() const;
  // Presses a button as a user does, when it is shown and enabled.
  bool PressIfShown(const std::string& name);

  Form& form_;
  int scale_;
  const ShellHooks* hooks_;
  QWidget* content_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QMenu* popup_ = nullptr;
  bool popupOnRightClick_ = false;
  std::vector<Item> items_;
  std::vector<std::vector<size_t>> spokenBy_;
  QHash<QString, QMenu*> menus_;
  QHash<QString, QWidget*> byName_;
  std::vector<QTimer*> timers_;
  unsigned formRev_ = 0;
  bool syncing_ = false;
};

}  // namespace mofu

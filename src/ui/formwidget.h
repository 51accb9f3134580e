#pragma once
// Draws any form model: one child widget per component at its position,
// multiplied by an integer display scale. Only what changed is redrawn.
#include <QEventLoop>
#include <QHash>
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

class FormWidget : public QWidget {
  Q_OBJECT
 public:
  FormWidget(Form& form, int scale, QWidget* parent = nullptr);

  Form& form() { return form_; }
  int scale() const { return scale_; }

  // Brings widgets in line with the model; cheap when nothing changed.
  void Sync();
  // The widget drawing a component (for tests and the gallery).
  QWidget* ComponentWidget(const std::string& name) const;
  QAction* MenuAction(const std::string& name) const;
  QMenu* PopupMenu() { return popup_; }
  void SetPopupEnabled(bool on) { popupOnRightClick_ = on; }

  // Called around every event handed to the core, so the shell redraws.
  static std::function<void()> AfterEvent;
  // The core's close of this window (asks CloseQuery).
  static std::function<void(Form&)> CloseRequested;

  QEventLoop* modalLoop = nullptr;
  bool closingForReal = false;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  struct Item {
    QWidget* widget = nullptr;
    QAction* action = nullptr;
    unsigned rev = 0;
  };
  void Build();
  void SyncItem(size_t i);
  void SyncWindow();
  void SyncTimers();
  QWidget* ParentFor(const Component& c);
  QRect Geometry(const Component& c) const;
  QFont FontFor(const Component& c) const;

  Form& form_;
  int scale_;
  QWidget* content_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QMenu* popup_ = nullptr;
  bool popupOnRightClick_ = false;
  std::vector<Item> items_;
  QHash<QString, QMenu*> menus_;
  QHash<QString, QWidget*> byName_;
  std::vector<QTimer*> timers_;
  unsigned formRev_ = 0;
  bool syncing_ = false;
};

}  // namespace mofu

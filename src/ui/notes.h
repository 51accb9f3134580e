#pragma once
// Notes through the desktop's notification service, the one a desktop keeps on
// the session bus: it shows them where the user's settings say, and tells
// when one is clicked.
#include <QObject>
#include <QString>
#include <optional>

namespace mofu {

class DesktopNotes : public QObject {
  Q_OBJECT
 public:
  explicit DesktopNotes(QObject* parent = nullptr);

  // The service is running, or the bus starts it when asked.
  bool Available() const;
  // Sends `text`, plain and all of its lines; it takes the place of the note
  // sent before, if that one is still shown.
  void Send(const QString& text);

 signals:
  // The note was clicked (its default action).
  void clicked();

 private slots:
  void ActionInvoked(uint id, const QString& action);
  void NotificationClosed(uint id, uint reason);

 private:
  void Post(const QString& text);
  uint shown_ = 0;              // the service's id of our note on the screen
  std::optional<bool> markup_;  // the service reads markup in a note's body
  bool listening_ = false;
};

}  // namespace mofu

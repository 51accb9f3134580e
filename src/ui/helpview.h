#pragma once
// The help: a window holding its page, under a list of links to the page's
// sections.
#include <QTextBrowser>
#include <vector>

class QAbstractButton;
class QScrollArea;

namespace mofu {

class HelpView : public QTextBrowser {
  Q_OBJECT

 public:
  explicit HelpView(QWidget* parent = nullptr);

  // The contents, one link a section, in the page's order.
  const std::vector<QAbstractButton*>& Contents() const { return links_; }
  // Brings the section to the top of the view, and the reading place with it.
  void ShowSection(const QString& anchor);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  // The sections are the page's headings that carry an anchor.
  void BuildContents();
  void PlaceContents();

  QScrollArea* bar_;
  QWidget* list_;
  std::vector<QAbstractButton*> links_;
  QStringList anchors_;
};

// The help's window: a window to a screen reader too, with the page inside it
// to read (the page alone would be met as a label).
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  HelpView* Page() const { return page_; }

 protected:
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  HelpView* page_;
};

}  // namespace mofu

#include "ui/helpview.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTextBlock>
#include <QVBoxLayout>

#include "ui/keyboardcue.h"
#include "ui/petstyle.h"

namespace mofu {

namespace {

constexpr const char* kContentsName = "もくじ";

// One entry of the contents: a link, reached with Tab and followed with
// Enter, Space, a click or the accessibility bus.
class ContentsLink : public QAbstractButton {
 public:
  ContentsLink(const QString& title, QTextBrowser* page, QWidget* parent) : QAbstractButton(parent), page_(page) {
    setText(title);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
  }
  QSize sizeHint() const override {
    const QFontMetrics fm(font());
    return QSize(fm.horizontalAdvance(text()), fm.height()).grownBy(Pad());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QFont f = font();
    f.setUnderline(true);
    p.setFont(f);
    p.setPen(palette().color(QPalette::Link));
    p.drawText(rect().marginsRemoved(Pad()), Qt::AlignLeft | Qt::AlignVCenter, text());
    if (!KeyboardCue::ShowsRing(this)) return;
    // The focus ring of the picture buttons, as thick at every display size.
    PetStyle::DrawFocusRing(p, rect(), qMax(2, fontInfo().pixelSize() / 6), palette().color(QPalette::Highlight));
  }
  void keyPressEvent(QKeyEvent* e) override {
    switch (e->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (!e->isAutoRepeat()) click();
        return;
      // The page scrolls by its keys wherever the keyboard is in the window.
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Home:
      case Qt::Key_End:
        QCoreApplication::sendEvent(page_, e);
        return;
      default:
        QAbstractButton::keyPressEvent(e);
    }
  }

 private:
  QMargins Pad() const {
    const int pad = qMax(2, fontInfo().pixelSize() / 4);
    return QMargins(pad, pad / 2, pad, pad / 2);
  }
  QTextBrowser* page_;
};

// A link is a link to a screen reader, named by its words and followed by its press.
class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(QAbstractButton* w) : QAccessibleWidget(w, QAccessible::Link) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Link()->text();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
  void doAction(const QString& name) override {
    if (name == pressAction())
      Link()->click();
    else
      QAccessibleWidget::doAction(name);
  }

 private:
  QAbstractButton* Link() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* AccessibleLinks(const QString&, QObject* o) {
  if (auto* link = dynamic_cast<ContentsLink*>(o)) return new LinkAccessible(link);
  if (auto* w = qobject_cast<QWidget*>(o); w && w->objectName() == "HelpContents")
    return new QAccessibleWidget(w, QAccessible::Grouping);
  if (auto* w = qobject_cast<HelpWindow*>(o)) return new QAccessibleWidget(w, QAccessible::Window);
  return nullptr;
}

QString AnchorOf(const QTextBlock& block) {
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QStringList names = it.fragment().charFormat().anchorNames();
    if (!names.isEmpty()) return names.front();
  }
  return {};
}

}  // namespace

HelpView::HelpView(QWidget* parent) : QTextBrowser(parent), bar_(new QScrollArea(this)), list_(new QWidget) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(AccessibleLinks);
    return true;
  }();
  (void)factoryInstalled;
  list_->setObjectName("HelpContents");
  list_->setAccessibleName(kContentsName);
  bar_->setWidget(list_);
  bar_->setWidgetResizable(true);
  bar_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  bar_->setFocusPolicy(Qt::NoFocus);
  // Ruled off from the page below it.
  bar_->setFrameShape(QFrame::HLine);
  bar_->setBackgroundRole(QPalette::Base);
  bar_->viewport()->setBackgroundRole(QPalette::Base);
  list_->setBackgroundRole(QPalette::Base);
  bar_->hide();
  // The page's own links are followed by the mouse; the keyboard has the contents.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
  connect(this, &QTextEdit::textChanged, this, &HelpView::BuildContents);
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), page_(new HelpView(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(page_);
}

void HelpWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // The page is read under the window's title.
  if (e->type() == QEvent::WindowTitleChange) page_->setAccessibleName(windowTitle());
}

void HelpWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // The keyboard starts on the contents' first link, above the page.
  if (!focusWidget() && !page_->Contents().empty()) page_->Contents().front()->setFocus();
}

void HelpView::BuildContents() {
  QStringList anchors, titles;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    if (b.blockFormat().headingLevel() != 2) continue;
    const QString anchor = AnchorOf(b);
    if (anchor.isEmpty()) continue;
    anchors << anchor;
    titles << b.text().trimmed();
  }
  if (anchors == anchors_ && !links_.empty()) return;
  anchors_ = anchors;
  for (QAbstractButton* l : links_) delete l;
  links_.clear();
  for (int i = 0; i < anchors.size(); ++i) {
    auto* link = new ContentsLink(titles[i], this, list_);
    const QString anchor = anchors[i];
    connect(link, &QAbstractButton::clicked, this, [this, anchor] { ShowSection(anchor); });
    links_.push_back(link);
  }
  PlaceContents();
}

void HelpView::PlaceContents() {
  if (links_.empty()) {
    bar_->hide();
    setViewportMargins(0, 0, 0, 0);
    return;
  }
  const int gap = fontInfo().pixelSize() / 3;
  const QRect inside = contentsRect();
  int widest = 0;
  for (QAbstractButton* l : links_) widest = qMax(widest, l->sizeHint().width());
  // Two columns where the longest title fits twice, else one.
  const int columns = 2 * widest + 4 * gap <= inside.width() ? 2 : 1;
  const int rows = (static_cast<int>(links_.size()) + columns - 1) / columns;
  delete list_->layout();
  auto* grid = new QGridLayout(list_);
  grid->setContentsMargins(gap, gap, gap, gap);
  grid->setHorizontalSpacing(gap * 2);
  grid->setVerticalSpacing(0);
  // Down the first column, then the second, as a contents page reads.
  for (int i = 0; i < static_cast<int>(links_.size()); ++i)
    grid->addWidget(links_[i], i % rows, i / rows, Qt::AlignLeft);
  grid->setColumnStretch(columns, 1);
  // At most two fifths of the window: the page keeps the rest.
  const int whole = grid->sizeHint().height() + bar_->frameWidth() * 2;
  const int height = qMin(whole, inside.height() * 2 / 5);
  setViewportMargins(0, height, 0, 0);
  // Over the page's width, beside its scroll bar; a link Tab comes to is
  // scrolled into sight where the contents are cut short.
  bar_->setGeometry(viewport()->x(), inside.top(), viewport()->width(), height);
  // Its scroll bar is weighed again against the new layout.
  grid->activate();
  bar_->setWidgetResizable(true);
  bar_->show();
}

void HelpView::ShowSection(const QString& anchor) {
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    if (AnchorOf(b) != anchor) continue;
    // A screen reader goes on reading from the section's heading.
    setTextCursor(QTextCursor(b));
    break;
  }
  scrollToAnchor(anchor);
}

void HelpView::resizeEvent(QResizeEvent* e) {
  QTextBrowser::resizeEvent(e);
  PlaceContents();
}

void HelpView::changeEvent(QEvent* e) {
  QTextBrowser::changeEvent(e);
  if (e->type() == QEvent::FontChange) PlaceContents();
}

}  // namespace mofu

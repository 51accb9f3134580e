#include "ui/formwidget.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <utility>

#include "ui/assets.h"
#include "ui/chartview.h"
#include "ui/keyboardcue.h"
#include "ui/petstyle.h"
#include "ui/plaintext.h"

namespace mofu {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

void Done(const ShellHooks* hooks) {
  if (hooks && hooks->afterEvent) hooks->afterEvent();
}

// A press by a key or the accessibility bus reaches the model only for what
// the user can see and use: the bus also offers hidden and disabled controls.
bool Pressable(const Form& form, const std::string& name, const QWidget* w) {
  const Component& c = form.C(name);
  return c.Visible && c.Enabled && w->isVisible() && w->isEnabled();
}

// Draws a picture at the display scale, pushed in by one pixel while held.
void PaintPicture(QPainter& p, const QWidget* w, const QString& pic, int scale, bool pressed) {
  if (pic.isEmpty()) return;
  const qreal dpr = w->devicePixelRatioF();
  const QPixmap& pm = Pictures().Get(pic, w->width() / scale, w->height() / scale, scale * dpr);
  QPixmap shown = pm;
  shown.setDevicePixelRatio(dpr);
  p.drawPixmap(pressed ? QPoint(scale, scale) : QPoint(0, 0), shown);
}

// A picture: draws its picture, reports mouse presses.
class PictureView : public QWidget {
 public:
  PictureView(Form& form, const ShellHooks* hooks, std::string name, int scale, QWidget* parent)
      : QWidget(parent), form_(form), hooks_(hooks), name_(std::move(name)), scale_(scale) {}
  void SetPicture(const QString& pic) {
    if (pic_ == pic) return;
    pic_ = pic;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    PaintPicture(p, this, pic_, scale_, false);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton) return;
    form_.MouseDown(name_, e->button() == Qt::RightButton ? MouseButton::Right : MouseButton::Left);
    Done(hooks_);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
      form_.Click(name_);
      Done(hooks_);
    }
  }

 private:
  Form& form_;
  const ShellHooks* hooks_;
  std::string name_;
  int scale_;
  QString pic_;
};

// A picture button: a soft raised face under its picture, pressed by the
// mouse, by Space or Enter once Tab brought the focus to it, or through the
// accessibility bus; every way reaches the form as a left click.
class PictureButtonView : public QAbstractButton {
 public:
  PictureButtonView(Form& form, const ShellHooks* hooks, std::string name, int scale, QWidget* parent)
      : QAbstractButton(parent), form_(form), hooks_(hooks), name_(std::move(name)), scale_(scale) {
    setCursor(Qt::PointingHandCursor);
    // A mouse press leaves the focus where it was, as before.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
      if (!Pressable(form_, name_, this)) return;
      form_.MouseDown(name_, MouseButton::Left);
      form_.Click(name_);
      Done(hooks_);
    });
  }
  void SetPicture(const QString& pic) {
    if (pic_ == pic) return;
    pic_ = pic;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const bool pressed = pressed_ || isDown();
    QRect r = rect().adjusted(0, 0, -1, -1);
    p.setPen(QColor(0xB8, 0xB0, 0xA0));
    p.setBrush(pressed ? QColor(0xE8, 0xE2, 0xD6) : QColor(0xFB, 0xF8, 0xF1));
    p.drawRoundedRect(r, 3 * scale_, 3 * scale_);
    PaintPicture(p, this, pic_, scale_, pressed);
    // The focus ring, over the picture's edge.
    if (KeyboardCue::ShowsRing(this))
      PetStyle::DrawFocusRing(p, rect(), 2 * scale_, palette().color(QPalette::Highlight));
  }
  void keyPressEvent(QKeyEvent* e) override {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
      click();
      return;
    }
    QAbstractButton::keyPressEvent(e);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton) return;
    pressed_ = e->button() == Qt::LeftButton;
    update();
    form_.MouseDown(name_, e->button() == Qt::RightButton ? MouseButton::Right : MouseButton::Left);
    Done(hooks_);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const bool was = std::exchange(pressed_, false);
    update();
    if (was && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
      form_.Click(name_);
      Done(hooks_);
    }
  }
  void mouseMoveEvent(QMouseEvent*) override {}
  // Its tip shows when Tab or an arrow brings the keyboard to it, as when
  // the mouse rests on it.
  void focusInEvent(QFocusEvent* e) override {
    QAbstractButton::focusInEvent(e);
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason) KeyboardCue::ShowTip(this);
  }
  void focusOutEvent(QFocusEvent* e) override {
    QAbstractButton::focusOutEvent(e);
    KeyboardCue::Leave(this);
  }

 private:
  Form& form_;
  const ShellHooks* hooks_;
  std::string name_;
  int scale_;
  bool pressed_ = false;
  QString pic_;
};

// A scroll bar for a value (a distance, a page): Left and Up lower it, Right
// and Down raise it, as PgUp and PgDn do, and Home and End go to its ends.
// (Qt's own turns Left and Right about on a scroll bar.)
class ValueBar : public QScrollBar {
 public:
  explicit ValueBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) { setFocusPolicy(Qt::TabFocus); }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    switch (e->key()) {
      case Qt::Key_Left:
      case Qt::Key_Up:
        triggerAction(SliderSingleStepSub);
        return;
      case Qt::Key_Right:
      case Qt::Key_Down:
        triggerAction(SliderSingleStepAdd);
        return;
      default:
        QScrollBar::keyPressEvent(e);
    }
  }
};

// Labels take clicks too (the clock toggles 12/24 hours).
class ClickLabel : public PlainLabel {
 public:
  ClickLabel(Form& form, const ShellHooks* hooks, std::string name, QWidget* parent)
      : PlainLabel(parent), form_(form), hooks_(hooks), name_(std::move(name)) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    const unsigned before = form_.Rev();
    form_.MouseDown(name_, e->button() == Qt::RightButton ? MouseButton::Right : MouseButton::Left);
    // A right press that changed the window was this label's own (the food
    // name steps back): no menu opens over it.
    tookRightPress_ = e->button() == Qt::RightButton && form_.Rev() != before;
    Done(hooks_);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) {
      form_.Click(name_);
      Done(hooks_);
    }
  }
  void contextMenuEvent(QContextMenuEvent* e) override {
    if (std::exchange(tookRightPress_, false))
      e->accept();
    else
      e->ignore();
  }

 private:
  Form& form_;
  const ShellHooks* hooks_;
  std::string name_;
  bool tookRightPress_ = false;
};

// What the accessibility bus is told of the shell's widgets beyond Qt's own
// guesses: the window is a window (a dialog while modal), a picture is a
// graphic, a panel a group (Qt's frame would be taken for a window), his
// spoken line is a notification, and a text read as part of another's is not
// read alone.
constexpr const char* kLiveLine = "mofuLiveLine";
constexpr const char* kPanel = "mofuPanel";
constexpr const char* kReadWithAnother = "mofuReadWithAnother";

class ShellAccessible : public QAccessibleWidget {
 public:
  ShellAccessible(QWidget* w, QAccessible::Role role, bool unsaid = false)
      : QAccessibleWidget(w, role), unsaid_(unsaid) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      if (const auto* l = qobject_cast<const QLabel*>(widget())) return l->text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::Role role() const override {
    const QAccessible::Role r = QAccessibleWidget::role();
    return r == QAccessible::Window && widget()->isModal() ? QAccessible::Dialog : r;
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (unsaid_) s.invisible = true;
    return s;
  }

 private:
  bool unsaid_;
};

QAccessibleInterface* AccessibleFor(const QString& key, QObject* o) {
  (void)key;
  auto* w = qobject_cast<QWidget*>(o);
  if (!w) return nullptr;
  if (w->property(kLiveLine).toBool()) return new ShellAccessible(w, QAccessible::Notification);
  if (w->property(kReadWithAnother).toBool()) return new ShellAccessible(w, QAccessible::StaticText, true);
  if (w->property(kPanel).toBool()) return new ShellAccessible(w, QAccessible::Grouping);
  if (dynamic_cast<PictureView*>(w)) return new ShellAccessible(w, QAccessible::Graphic);
  if (qobject_cast<FormWidget*>(w)) return new ShellAccessible(w, QAccessible::Window);
  if (dynamic_cast<ChartView*>(w)) return new ShellAccessible(w, QAccessible::Chart);
  return nullptr;
}

// The style leaves room for a check mark of a fixed size; drawn larger it
// would crowd the longest item into "…".
void KeepRoomForItems(QMenu* m) {
  const QFontMetrics fm(m->font());
  int widest = 0;
  for (const QAction* a : m->actions())
    if (a->isVisible()) widest = qMax(widest, fm.horizontalAdvance(a->text()));
  m->setMinimumWidth(widest + 3 * fm.height());
}

QColor Rgb(uint32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

}  // namespace

FormWidget::FormWidget(Form& form, int scale, const ShellHooks* hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), form_(form), scale_(scale < 1 ? 1 : scale), hooks_(hooks) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(AccessibleFor);
    return true;
  }();
  (void)factoryInstalled;
  setObjectName(Q(form.Name()));
  Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
  if (form.CloseBox) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
  if (form.MinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
  setWindowFlags(flags);
  Build();
  Sync();
}

void FormWidget::Done() const { mofu::Done(hooks_); }

QRect FormWidget::Geometry(const Component& c) const {
  return QRect(c.Left * scale_, c.Top * scale_, c.Width * scale_, c.Height * scale_);
}

QFont FormWidget::FontFor(const Component& c) const {
  QFont f = PetFont(c.FontSize * scale_, c.FixedPitch);
  f.setBold(c.Bold);
  return f;
}

namespace {
// Narrower than this a line is hard to read: it counts as not fitting.
constexpr int kNarrowestStretch = 75;
// Nor smaller than this, in per cent of the letters' own size.
constexpr int kSmallestSize = 85;

// The width the lines advance, and how far down their ink reaches: room
// below a line's last ink (the descent of letters it does not have) may be cut.
QSize TextSize(const QFont& f, const QString& text) {
  const QFontMetrics fm(f);
  const QStringList lines = text.split('\n');
  int width = 0, last = -1;
  for (int i = 0; i < lines.size(); ++i) {
    width = qMax(width, fm.horizontalAdvance(lines[i]));
    if (!lines[i].trimmed().isEmpty()) last = i;
  }
  if (last < 0) return {width, 0};
  // Laid out as a label lays it out: at some sizes its lines stand further
  // apart than lineSpacing() says, which adds up over a full page.
  const QRect laidOut =
      fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, lines.mid(0, last + 1).join('\n'));
  const int baseline = laidOut.bottom() + 1 - qFloor(QFontMetricsF(f).descent());
  return {width, baseline + fm.tightBoundingRect(lines[last]).bottom() + 1};
}

bool ShowsText(const Component& c) { return c.kind == Kind::Label || c.kind == Kind::Button; }
}  // namespace

QSize FormWidget::RoomFor(const Component& c, const QWidget* w) const {
  const QWidget* parent = w ? w->parentWidget() : nullptr;
  const QRect inside = parent ? parent->contentsRect() : QRect();
  QSize room(c.Width > 0 ? c.Width * scale_ : inside.right() + 1 - c.Left * scale_,
             c.Height > 0 ? c.Height * scale_ : inside.bottom() + 1 - c.Top * scale_);
  // A button's face has its border and a little air on each side.
  if (c.kind == Kind::Button) room -= QSize(4 * scale_, 2 * scale_);
  return room;
}

QFont FormWidget::FittedFont(const Component& c, const QWidget* w) const {
  QFont f = FontFor(c);
  // A hidden text is fitted when it shows: showing it syncs it again.
  if (!c.Visible || c.Caption.empty()) return f;
  const QString text = Q(c.Caption);
  // More lines than a box of fixed height holds (a diary's fullest page):
  // a little smaller, all of them.
  if (c.Height > 0) {
    const int smallest = f.pixelSize() * kSmallestSize / 100;
    const int high = RoomFor(c, w).height();
    while (f.pixelSize() > smallest && TextSize(f, text).height() > high) f.setPixelSize(f.pixelSize() - 1);
  }
  const int room = RoomFor(c, w).width();
  const int need = TextSize(f, text).width();
  if (need <= room || room <= 0) return f;
  for (int stretch = qMax(kNarrowestStretch, room * 100 / need); stretch >= kNarrowestStretch; --stretch) {
    f.setStretch(stretch);
    if (TextSize(f, text).width() <= room) return f;
  }
  // Still too wide (a day count of five digits): a little smaller as well.
  const int smallest = f.pixelSize() * kSmallestSize / 100;
  while (f.pixelSize() > smallest && TextSize(f, text).width() > room) f.setPixelSize(f.pixelSize() - 1);
  return f;
}

QStringList FormWidget::TextsThatDoNotFit() const {
  QStringList out;
  const auto& comps = form_.Components();
  for (size_t i = 0; i < comps.size(); ++i) {
    const Component& c = comps[i];
    const QWidget* w = items_[i].widget;
    if (!w || !ShowsText(c) || c.Caption.empty() || !w->isVisibleTo(this)) continue;
    const QSize need = TextSize(w->font(), Q(c.Caption)), room = RoomFor(c, w);
    if (need.width() > room.width() || need.height() > room.height())
      out << QString("%1: \"%2\" needs %3 x %4 px, has %5 x %6 px")
                 .arg(Q(c.Name), Q(c.Caption))
                 .arg(need.width())
                 .arg(need.height())
                 .arg(room.width())
                 .arg(room.height());
  }
  return out;
}

QWidget* FormWidget::ParentFor(const Component& c) {
  if (!c.Parent.empty()) {
    if (QWidget* w = byName_.value(Q(c.Parent))) return w;
  }
  return content_;
}

void FormWidget::Build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (form_.HasMenuBar()) {
    menuBar_ = new QMenuBar(this);
    QFont mf = PetFont(12 * scale_);
    menuBar_->setFont(mf);
    layout->addWidget(menuBar_);
  }
  content_ = new QWidget(this);
  content_->setFixedSize(form_.ClientWidth() * scale_, form_.ClientHeight() * scale_);
  content_->setAutoFillBackground(true);
  layout->addWidget(content_);
  popup_ = new QMenu(this);
  QFont pf = PetFont(12 * scale_);
  popup_->setFont(pf);

  const auto& comps = form_.Components();
  items_.resize(comps.size());
  for (size_t i = 0; i < comps.size(); ++i) {
    const Component& c = comps[i];
    Item& it = items_[i];
    const std::string name = c.Name;
    switch (c.kind) {
      case Kind::Menu: {
        QMenu* m = menuBar_->addMenu(ButtonText(Q(c.Caption)));
        m->setFont(menuBar_->font());
        menus_.insert(Q(name), m);
        it.action = m->menuAction();
        break;
      }
      case Kind::MenuItem:
      case Kind::PopupItem: {
        QMenu* m = c.kind == Kind::PopupItem ? popup_ : menus_.value(Q(c.Parent));
        if (!m) break;
        if (c.Separator) {
          it.action = m->addSeparator();
          break;
        }
        it.action = m->addAction(ButtonText(Q(c.Caption)));
        it.action->setObjectName(Q(name));
        QAction* action = it.action;
        connect(action, &QAction::triggered, this, [this, name, action] {
          form_.Click(name);
          // The model owns the check mark: Qt's own toggle is undone even
          // when the model's mark stayed as it was (the size already in use).
          if (action->isCheckable()) action->setChecked(form_.C(name).Checked);
          Done();
        });
        break;
      }
      case Kind::Label: {
        auto* l = new ClickLabel(form_, hooks_, name, ParentFor(c));
        it.widget = l;
        break;
      }
      case Kind::Picture:
        it.widget = new PictureView(form_, hooks_, name, scale_, ParentFor(c));
        break;
      case Kind::PictureButton:
        it.widget = new PictureButtonView(form_, hooks_, name, scale_, ParentFor(c));
        break;
      case Kind::Button: {
        auto* b = new QPushButton(ParentFor(c));
        b->setFocusPolicy(Qt::TabFocus);
        b->setDefault(name == form_.DefaultButton);
        connect(b, &QPushButton::clicked, this, [this, name, b] {
          if (!Pressable(form_, name, b)) return;
          form_.Click(name);
          Done();
        });
        it.widget = b;
        break;
      }
      case Kind::ProgressBar: {
        auto* bar = new QProgressBar(ParentFor(c));
        bar->setTextVisible(false);
        it.widget = bar;
        break;
      }
      case Kind::Panel: {
        auto* p = new QFrame(ParentFor(c));
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        p->setLineWidth(1);
        p->setProperty(kPanel, true);
        it.widget = p;
        byName_.insert(Q(name), p);
        break;
      }
      case Kind::Edit: {
        auto* e = new QLineEdit(ParentFor(c));
        connect(e, &QLineEdit::textEdited, this, [this, name, e](const QString& text) {
          form_.EditChanged(name, text.toStdString());
          // The model may refuse part of the text (too long for the field).
          const QString kept = Q(form_.Text(name));
          if (kept != e->text()) e->setText(kept);
          Done();
        });
        it.widget = e;
        break;
      }
      case Kind::Memo: {
        auto* m = new QPlainTextEdit(ParentFor(c));
        m->setReadOnly(true);
        it.widget = m;
        break;
      }
      case Kind::Chart:
        it.widget = new ChartView(form_, name, scale_, ParentFor(c));
        break;
      case Kind::ScrollBar: {
        auto* s = new ValueBar(ParentFor(c));
        connect(s, &QScrollBar::valueChanged, this, [this, name](int v) {
          if (syncing_) return;
          form_.SetValue(name, v);
          form_.ValueChanged(name, v);
          Done();
        });
        it.widget = s;
        break;
      }
    }
    if (it.widget) {
      it.widget->setObjectName(Q(name));
      byName_.insert(Q(name), it.widget);
      // Set before the bus first asks about the widget: Qt keeps its answer.
      if (c.Live) it.widget->setProperty(kLiveLine, true);
      if (form_.ReadWithAnother(name)) it.widget->setProperty(kReadWithAnother, true);
    }
  }
  // Whose spoken names a component's text is part of.
  spokenBy_.assign(comps.size(), {});
  for (size_t j = 0; j < comps.size(); ++j) {
    const Component& c = comps[j];
    for (size_t i = 0; i < comps.size(); ++i) {
      const std::string& n = comps[i].Name;
      if (i != j && !n.empty() &&
          (c.LabelledBy == n || std::find(c.ReadOn.begin(), c.ReadOn.end(), n) != c.ReadOn.end()))
        spokenBy_[i].push_back(j);
    }
  }
  // Measured as a menu opens, not at start.
  QList<QMenu*> allMenus = menus_.values();
  allMenus << popup_;
  for (QMenu* m : allMenus) connect(m, &QMenu::aboutToShow, m, [m] { KeepRoomForItems(m); });
  for (const Timer& t : form_.Timers()) {
    auto* qt = new QTimer(this);
    qt->setObjectName(Q(t.Name));
    const std::string tname = t.Name;
    connect(qt, &QTimer::timeout, this, [this, tname] {
      form_.TimerFired(tname);
      Done();
    });
    timers_.push_back(qt);
  }
}

QWidget* FormWidget::ComponentWidget(const std::string& name) const { return byName_.value(Q(name)); }

QPixmap FormWidget::GrabWithMenuOpen(const std::string& name) {
  Sync();
  const QPixmap window = grab();
  QMenu* menu = menus_.value(Q(name));
  if (!menu || !menuBar_) return window;
  KeepRoomForItems(menu);
  menu->ensurePolished();
  menu->adjustSize();
  const QPixmap drop = menu->grab();
  const QRect title = menuBar_->actionGeometry(menu->menuAction()).translated(menuBar_->pos());
  const QRect dropAt(title.bottomLeft() + QPoint(0, 1), drop.size());
  const QRect all = rect().united(dropAt);
  QPixmap out(all.size());
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.translate(-all.topLeft());
  p.drawPixmap(0, 0, window);
  // The pulled-down title is drawn as selected.
  p.fillRect(title, palette().color(QPalette::Highlight));
  p.setPen(palette().color(QPalette::HighlightedText));
  p.setFont(menuBar_->font());
  p.drawText(title, Qt::AlignCenter, menu->title());
  p.drawPixmap(dropAt.topLeft(), drop);
  return out;
}

QPixmap FormWidget::GrabWithTip(const std::string& name) {
  Sync();
  const QPixmap window = grab();
  const QWidget* target = ComponentWidget(name);
  const QString text = target ? Q(form_.C(name).Hint) : QString();
  if (text.isEmpty()) return window;
  // Drawn as the desktop draws a tip: its palette and font, a thin frame.
  PlainLabel tip;
  tip.setText(text);
  tip.setFont(QToolTip::font());
  tip.setPalette(QToolTip::palette());
  tip.setAutoFillBackground(true);
  tip.setFrameStyle(QFrame::Box | QFrame::Plain);
  tip.setMargin(2 * scale_);
  tip.ensurePolished();
  tip.adjustSize();
  const QPixmap box = tip.grab();
  // Below and right of the pointer, where the desktop puts it.
  const QPoint pointer = target->mapTo(this, target->rect().center());
  const QRect tipAt(pointer + QPoint(2, 16) * scale_, box.size());
  const QRect all = rect().united(tipAt);
  QPixmap out(all.size());
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.translate(-all.topLeft());
  p.drawPixmap(0, 0, window);
  p.drawPixmap(tipAt.topLeft(), box);
  return out;
}

QAction* FormWidget::MenuAction(const std::string& name) const {
  const auto& comps = form_.Components();
  for (size_t i = 0; i < comps.size(); ++i)
    if (comps[i].Name == name) return items_[i].action;
  return nullptr;
}

void FormWidget::SyncItem(size_t i) {
  const Component& c = form_.Components()[i];
  Item& it = items_[i];
  it.rev = c.Rev;
  if (it.action) {
    it.action->setVisible(c.Visible);
    it.action->setEnabled(c.Enabled);
    if (!c.Separator && c.kind != Kind::Menu) {
      it.action->setText(ButtonText(Q(c.Caption)));
      it.action->setCheckable(c.Checkable);
      it.action->setChecked(c.Checked);
    }
    return;
  }
  QWidget* w = it.widget;
  if (!w) return;
  w->setToolTip(TipText(Q(c.Hint)));
  w->setEnabled(c.Enabled);
  SyncSpokenName(i);
  switch (c.kind) {
    case Kind::Label: {
      auto* l = static_cast<QLabel*>(w);
      l->setFont(FittedFont(c, l));
      const QString text = Q(c.Caption);
      const bool said = c.Live && c.Visible && l->text() != text && !text.trimmed().isEmpty();
      l->setText(text);
      if (said) QTimer::singleShot(0, l, [l] { Announce(l); });
      QPalette pal = l->palette();
      pal.setColor(QPalette::WindowText, c.FontColor ? Rgb(c.FontColor) : palette().color(QPalette::WindowText));
      // A label with a colour of its own paints its whole box.
      l->setAutoFillBackground(!c.Transparent && c.Color != 0);
      if (c.Color) pal.setColor(QPalette::Window, Rgb(c.Color));
      l->setPalette(pal);
      Qt::Alignment a = Qt::AlignTop | (c.align == Align::Right    ? Qt::AlignRight
                                        : c.align == Align::Center ? Qt::AlignHCenter
                                                                   : Qt::AlignLeft);
      l->setAlignment(a);
      // Laying out a hidden text would load its font for nothing.
      if (!c.Visible) {
        l->hide();
        break;
      }
      if (c.Width > 0) {
        QRect g = Geometry(c);
        if (c.Height <= 0) g.setHeight(l->sizeHint().height());
        l->setGeometry(g);
      } else {
        l->adjustSize();
        l->move(c.Left * scale_, c.Top * scale_);
      }
      break;
    }
    case Kind::Picture:
      w->setGeometry(Geometry(c));
      static_cast<PictureView*>(w)->SetPicture(Q(c.Picture));
      break;
    case Kind::PictureButton:
      w->setGeometry(Geometry(c));
      static_cast<PictureButtonView*>(w)->SetPicture(Q(c.Picture));
      break;
    case Kind::Button:
      w->setGeometry(Geometry(c));
      w->setFont(FittedFont(c, w));
      static_cast<QPushButton*>(w)->setText(ButtonText(Q(c.Caption)));
      static_cast<QPushButton*>(w)->setDown(c.Checked);  // a chosen answer stays pressed
      break;
    case Kind::ProgressBar: {
      auto* bar = static_cast<QProgressBar*>(w);
      w->setGeometry(Geometry(c));
      bar->setRange(c.Min, c.Max);
      bar->setValue(c.Value);
      break;
    }
    case Kind::Panel: {
      w->setGeometry(Geometry(c));
      w->setAutoFillBackground(c.Color != 0);
      if (c.Color) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, Rgb(c.Color));
        w->setPalette(pal);
      }
      break;
    }
    case Kind::Edit: {
      auto* e = static_cast<QLineEdit*>(w);
      w->setGeometry(Geometry(c));
      w->setFont(FontFor(c));
      e->setReadOnly(c.ReadOnly);
      if (e->text() != Q(c.Caption)) e->setText(Q(c.Caption));
      break;
    }
    case Kind::Memo: {
      auto* m = static_cast<QPlainTextEdit*>(w);
      w->setGeometry(Geometry(c));
      w->setFont(FontFor(c));
      if (m->toPlainText() != Q(c.Caption)) m->setPlainText(Q(c.Caption));
      break;
    }
    case Kind::ScrollBar: {
      auto* s = static_cast<QScrollBar*>(w);
      w->setGeometry(Geometry(c));
      syncing_ = true;
      s->setRange(c.Min, c.Max);
      s->setPageStep(1);  // small ranges (1..5 km) need a small thumb
      s->setValue(c.Value);
      syncing_ = false;
      break;
    }
    case Kind::Chart:
      w->setGeometry(Geometry(c));
      w->update();
      break;
    default:
      break;
  }
  w->setVisible(c.Visible);
}

void FormWidget::SyncSpokenName(size_t i) {
  const Component& c = form_.Components()[i];
  QWidget* w = items_[i].widget;
  if (!w) return;
  // A plain label is named by its own text, as Qt does by itself.
  if (c.kind == Kind::Label && c.ReadOn.empty()) return;
  const QString name = Q(form_.SpokenName(c));
  if (w->accessibleName() != name) w->setAccessibleName(name);
}

void FormWidget::Announce(QWidget* line) {
  // A notification that shows is read out once by a screen reader; the
  // name it then reads is the new line.
  if (!QAccessible::isActive() || !line->isVisible()) return;
  QAccessibleEvent named(line, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  QAccessibleEvent shown(line, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

QMargins FormWidget::desktopFrame;

QMargins FormWidget::OwnFrame() const {
  const QWindow* window = windowHandle();
  return window ? window->frameMargins() : QMargins();
}

void FormWidget::SyncWindow() {
  setWindowTitle(TitleText(Q(form_.Caption())));
  setFixedSize(sizeHint());
  Place();
}

void FormWidget::Place() {
  const QPoint at(form_.Left(), form_.Top());
  // A window not made yet is placed by its frame when it shows. One shown, or
  // shown before, whose frame Qt does not know (yet, or again) would get its
  // inside where the frame goes: it is placed by its inside.
  const bool made = testAttribute(Qt::WA_WState_Created);
  if (made && OwnFrame().isNull() && !desktopFrame.isNull()) {
    const QPoint inside = at + QPoint(desktopFrame.left(), desktopFrame.top());
    if (geometry().topLeft() != inside) setGeometry(QRect(inside, size()));
  } else if (pos() != at) {
    move(at);
  }
}

void FormWidget::SyncTimers() {
  const auto& ts = form_.Timers();
  for (size_t i = 0; i < ts.size(); ++i) {
    QTimer* qt = timers_[i];
    bool on = ts[i].Enabled && ts[i].Interval > 0;
    if (on && (!qt->isActive() || qt->interval() != ts[i].Interval))
      qt->start(ts[i].Interval);
    else if (!on && qt->isActive())
      qt->stop();
  }
}

void FormWidget::Sync() {
  if (form_.Rev() == formRev_) return;
  formRev_ = form_.Rev();
  const auto& comps = form_.Components();
  for (size_t i = 0; i < comps.size(); ++i) {
    if (comps[i].Rev == items_[i].rev) continue;
    SyncItem(i);
    for (size_t j : spokenBy_[i]) SyncSpokenName(j);
  }
  SyncWindow();
  SyncTimers();
  // The window the user is in never keeps the keyboard on nothing, nor on a
  // control gone (Qt leaves it there when nothing else can take it): the
  // first control that comes takes it (もう１まい, each time the cards' buttons
  // come back for his turn).
  if (QWidget* f = focusWidget(); f && isVisible() && !f->isVisible()) f->clearFocus();
  if (isActiveWindow() && !focusWidget()) focusNextPrevChild(true);
}

bool FormWidget::PressIfShown(const std::string& name) {
  if (name.empty() || !form_.Has(name)) return false;
  const Component& c = form_.C(name);
  if (!c.Visible || !c.Enabled) return false;
  form_.Click(name);
  Done();
  return true;
}

void FormWidget::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape:
      // キャンセル where the window has one, else the window's own close.
      if (PressIfShown(form_.CancelButton)) return;
      if (form_.EscapeCloses) {
        if (hooks_ && hooks_->closeRequested) hooks_->closeRequested(form_);
        Done();
        return;
      }
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A focused button is pressed, as in a dialog; elsewhere, an edit box
      // too (which passes the key on), the default one.
      if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->isVisible() && b->isEnabled()) {
        b->click();
        return;
      }
      if (PressIfShown(form_.DefaultButton)) return;
      break;
    case Qt::Key_F10:
      if (menuBar_ && e->modifiers() == Qt::NoModifier) {
        for (QAction* a : menuBar_->actions()) {
          if (!a->isVisible() || !a->isEnabled()) continue;
          menuBar_->setActiveAction(a);
          return;
        }
      }
      break;
    default:
      break;
  }
  QWidget::keyPressEvent(e);
}

void FormWidget::closeEvent(QCloseEvent* e) {
  if (closingForReal) {
    e->accept();
    return;
  }
  // The core decides; it hides the window itself when the close goes ahead.
  e->ignore();
  if (hooks_ && hooks_->closeRequested) hooks_->closeRequested(form_);
  Done();
}

void FormWidget::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) {
    // A desktop may offer to minimise a window that has no minimise box; it
    // comes straight back, or a guest would talk on where nobody sees him.
    if (!form_.MinimizeBox) {
      QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Qt::WindowMinimized); });
      return;
    }
    form_.Minimized();
    Done();
  }
}

void FormWidget::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  const QMargins frame = OwnFrame();
  if (!frame.isNull()) desktopFrame = frame;
  // Until the desktop has framed it, its place is still the one it was given.
  if (isVisible() && (!frame.isNull() || desktopFrame.isNull())) form_.SetPosition(x(), y());
}

void FormWidget::paintEvent(QPaintEvent* e) {
  QWidget::paintEvent(e);
  // Queued: the frame is flushed to the screen once this paint returns.
  if (onFirstPaint) QTimer::singleShot(0, this, std::exchange(onFirstPaint, nullptr));
}

void FormWidget::contextMenuEvent(QContextMenuEvent* e) {
  if (popupOnRightClick_ && !popup_->isEmpty()) popup_->exec(e->globalPos());
}

}  // namespace mofu

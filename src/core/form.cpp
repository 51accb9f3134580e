/*
 * Holds a window as data: a vector of components, plus a name-to-position index for the named
 * ones, and a list of timers. The builders fill in a Component and pass it to Add. Setters find a
 * component by name and change a field only if it differs; they then bump both that component's
 * Rev and the form's rev_, so the shell can redraw only what changed. An unknown name throws when
 * no reporter is set. Otherwise it is reported and answered with a hidden scratch component.
 * Screen-reader names are built from hints, captions and read-on components.
 */
#include "core/form.h"

#include <stdexcept>

#include "core/platform.h"

namespace mofu {

Form::Form(std::string name, std::string caption, int clientWidth, int clientHeight)
    : name_(std::move(name)), caption_(std::move(caption)), width_(clientWidth), height_(clientHeight) {}

// A position is stored rather than a pointer because push_back may reallocate components_; for the
// same reason, the returned reference is valid only until the next Add.
Component& Form::Add(Component c) {
  if (c.kind == Kind::Menu) hasMenuBar_ = true;
  std::string key = c.Name;
  if (!key.empty()) {
    // Throws before anything is stored, so a duplicate leaves the form unchanged.
    if (index_.count(key)) throw std::logic_error("duplicate component " + key + " in " + name_);
    index_.emplace(key, components_.size());
  }
  components_.push_back(std::move(c));
  ++rev_;
  return components_.back();
}

namespace {

Component Make(std::string name, Kind kind, int left, int top, int width, int height, std::string parent = {}) {
  Component c;
  c.Name = std::move(name);
  c.kind = kind;
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.Parent = std::move(parent);
  return c;
}

}  // namespace

Component& Form::AddLabel(std::string name, int left, int top, std::string caption, std::string parent) {
  // A label gets width and height 0.
  Component c = Make(std::move(name), Kind::Label, left, top, 0, 0, std::move(parent));
  c.Caption = std::move(caption);
  return Add(std::move(c));
}

Component& Form::AddPicture(std::string name, int left, int top, int width, int height, std::string picture,
                            std::string parent) {
  Component c = Make(std::move(name), Kind::Picture, left, top, width, height, std::move(parent));
  c.Picture = std::move(picture);
  return Add(std::move(c));
}

Component& Form::AddPictureButton(std::string name, int left, int top, int width, int height, std::string picture,
                                  std::string hint, std::string parent) {
  Component c = Make(std::move(name), Kind::PictureButton, left, top, width, height, std::move(parent));
  c.Picture = std::move(picture);
  c.Hint = std::move(hint);
  return Add(std::move(c));
}

Component& Form::AddButton(std::string name, int left, int top, int width, int height, std::string caption,
                           std::string parent) {
  Component c = Make(std::move(name), Kind::Button, left, top, width, height, std::move(parent));
  c.Caption = std::move(caption);
  return Add(std::move(c));
}

Component& Form::AddEdit(std::string name, int left, int top, int width, int height, bool readOnly) {
  Component c = Make(std::move(name), Kind::Edit, left, top, width, height);
  c.ReadOnly = readOnly;
  return Add(std::move(c));
}

Component& Form::AddBar(std::string name, Kind kind, int left, int top, int width, int height, int min, int max) {
  Component c = Make(std::move(name), kind, left, top, width, height);
  c.Min = min;
  c.Max = max;
  return Add(std::move(c));
}

Component& Form::AddPanel(std::string name, int left, int top, int width, int height, uint32_t color) {
  Component c = Make(std::move(name), Kind::Panel, left, top, width, height);
  c.Color = color;
  return Add(std::move(c));
}

Component& Form::AddMenu(std::string name, std::string caption) {
  Component c = Make(std::move(name), Kind::Menu, 0, 0, 0, 0);
  c.Caption = std::move(caption);
  return Add(std::move(c));
}

Component& Form::AddMenuItem(std::string name, std::string menu, std::string caption) {
  // An empty menu name makes a pop-up item; otherwise Parent holds the menu-bar menu that owns the
  // item.
  const Kind kind = menu.empty() ? Kind::PopupItem : Kind::MenuItem;
  Component c = Make(std::move(name), kind, 0, 0, 0, 0, std::move(menu));
  c.Caption = std::move(caption);
  return Add(std::move(c));
}

Component& Form::AddSeparator(std::string menu) {
  const Kind kind = menu.empty() ? Kind::PopupItem : Kind::MenuItem;
  // Separators have no name, so they skip the index and the duplicate check; a menu may hold any
  // number of them, but none can be found by name.
  Component c = Make({}, kind, 0, 0, 0, 0, std::move(menu));
  c.Separator = true;
  return Add(std::move(c));
}

// Timer names are not checked for duplicates, and SetTimer changes only the first timer with a
// given name.
void Form::AddTimer(std::string name, int interval) {
  timers_.push_back(Timer{std::move(name), interval, false});
  ++rev_;
}

bool Form::Has(std::string_view name) const { return index_.find(name) != index_.end(); }

const Component& Form::C(std::string_view name) const {
  auto it = index_.find(name);
  if (it == index_.end()) return Unknown(name);
  return components_[it->second];
}

// scratch_ is shared and reset on each unknown lookup, so a reference kept from an earlier miss
// now shows the latest missing name and loses its earlier changes.
Component& Form::Unknown(std::string_view name) const {
  if (!reporter_) throw std::logic_error("no component " + std::string(name) + " in " + name_);
  reporter_->UnknownName(name_, std::string(name));
  // Changes to it go nowhere and nothing is drawn for it.
  scratch_ = Component{};
  scratch_.Name.assign(name);
  scratch_.Visible = false;
  return scratch_;
}

namespace {
// Lines are joined without a space: "a\nb" becomes "ab".
std::string RunTogether(std::string_view text) {
  std::string out;
  for (char ch : text)
    if (ch != '\n') out += ch;
  return out;
}
}  // namespace

std::string Form::SpokenName(const Component& c) const {
  if (c.kind == Kind::Picture || c.kind == Kind::PictureButton) return RunTogether(c.Hint);
  // If LabelledBy names a component that does not exist, C may return the scratch component, whose
  // caption is empty.
  const Component& words = c.LabelledBy.empty() ? c : C(c.LabelledBy);
  std::string said = RunTogether(words.Caption);
  // Read-on components that are hidden are skipped. For example, a caption "Hunger" with a visible
  // read-on showing "50" gives "Hunger50".
  for (const std::string& next : words.ReadOn)
    if (IsVisible(next)) said += RunTogether(Text(next));
  return said;
}

bool Form::ReadWithAnother(std::string_view name) const {
  // A linear scan of every component's ReadOn list, so the cost grows with the form.
  for (const Component& c : components_)
    for (const std::string& next : c.ReadOn)
      if (next == name) return true;
  return false;
}

// Casting away const is sound here: C returns either an element of components_ or the mutable
// scratch_, and both are writable through a non-const Form.
Component& Form::Mut(std::string_view name) { return const_cast<Component&>(C(name)); }

void Form::SetCaption(std::string_view name, std::string_view text) {
  Component& c = Mut(name);
  if (c.Caption == text) return;
  c.Caption.assign(text);
  Touch(c);
}

void Form::SetVisible(std::string_view name, bool visible) {
  Component& c = Mut(name);
  if (c.Visible == visible) return;
  c.Visible = visible;
  Touch(c);
}

void Form::SetEnabled(std::string_view name, bool enabled) {
  Component& c = Mut(name);
  if (c.Enabled == enabled) return;
  c.Enabled = enabled;
  Touch(c);
}

void Form::SetPicture(std::string_view name, std::string_view picture) {
  Component& c = Mut(name);
  if (c.Picture == picture) return;
  c.Picture.assign(picture);
  Touch(c);
}

void Form::SetHint(std::string_view name, std::string_view hint) {
  Component& c = Mut(name);
  if (c.Hint == hint) return;
  c.Hint.assign(hint);
  Touch(c);
}

void Form::SetChecked(std::string_view name, bool checked) {
  Component& c = Mut(name);
  if (c.Checked == checked) return;
  c.Checked = checked;
  Touch(c);
}

void Form::SetValue(std::string_view name, int value) {
  Component& c = Mut(name);
  // The value is clamped before the comparison: with the range 0..100, 150 becomes 100, and if
  // Value is already 100 no revision is bumped. If Min exceeds Max, Max wins because it is applied
  // last.
  if (value < c.Min) value = c.Min;
  if (value > c.Max) value = c.Max;
  if (c.Value == value) return;
  c.Value = value;
  Touch(c);
}

void Form::SetRange(std::string_view name, int min, int max) {
  Component& c = Mut(name);
  if (c.Min == min && c.Max == max) return;
  c.Min = min;
  c.Max = max;
  // Value is pulled into the new range, so a bar never holds a value outside it.
  if (c.Value < min) c.Value = min;
  if (c.Value > max) c.Value = max;
  Touch(c);
}

void Form::SetFontColor(std::string_view name, uint32_t color) {
  Component& c = Mut(name);
  if (c.FontColor == color) return;
  c.FontColor = color;
  Touch(c);
}

void Form::MoveComponent(std::string_view name, int left, int top) {
  Component& c = Mut(name);
  if (c.Left == left && c.Top == top) return;
  c.Left = left;
  c.Top = top;
  Touch(c);
}

void Form::SetTimer(std::string_view name, bool enabled, int interval) {
  for (auto& t : timers_) {
    if (t.Name != name) continue;
    // A negative interval leaves the interval as it is. Timers have no Rev of their own, so only
    // the form's rev_ tells the shell that one changed.
    if (t.Enabled == enabled && (interval < 0 || interval == t.Interval)) return;
    t.Enabled = enabled;
    if (interval >= 0) t.Interval = interval;
    ++rev_;
    return;
  }
  if (!reporter_) throw std::logic_error("no timer " + std::string(name) + " in " + name_);
  reporter_->UnknownName(name_, std::string(name));
}

bool Form::TimerEnabled(std::string_view name) const {
  for (auto& t : timers_)
    if (t.Name == name) return t.Enabled && t.Interval > 0;
  return false;
}

void Form::SetFormCaption(std::string_view caption) {
  // Window-level changes bump only rev_, since they belong to no single component.
  if (caption_ == caption) return;
  caption_.assign(caption);
  ++rev_;
}

void Form::SetPosition(int left, int top) {
  if (left_ == left && top_ == top) return;
  left_ = left;
  top_ = top;
  ++rev_;
}

void Form::SetClientSize(int width, int height) {
  if (width_ == width && height_ == height) return;
  width_ = width;
  height_ = height;
  ++rev_;
}

void Form::SetFormVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  ++rev_;
}

// The model is updated before any handler in a subclass runs. Because the value is stored as a
// caption, SpokenName and Text then return the typed text.
void Form::EditChanged(const std::string& component, const std::string& text) {
  Component& c = Mut(component);
  if (c.Caption == text) return;
  c.Caption = text;
  // The shell already shows this text; no redraw needed, but keep revisions honest.
  Touch(c);
}

}  // namespace mofu

#pragma once
// A window's contents as plain data. The shell draws any form from its
// component list and hands user events back to the handlers.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mofu {

class Platform;

enum class Kind {
  Label,
  Picture,
  PictureButton,
  Button,
  ProgressBar,
  Panel,
  Edit,
  Memo,
  ScrollBar,
  Menu,       // a top-level menu of the menu bar (Parent empty)
  MenuItem,   // an item of a menu (Parent = the menu)
  PopupItem,  // an item of the window's pop-up menu
  Chart,      // lines over days, drawn from the form's ChartFor
};

// What a chart component draws: one point a day, each line's values 0..100
// in the order of `days`.
struct ChartLine {
  uint32_t color = 0;  // 0xRRGGBB
  std::vector<int> values;
};
struct ChartData {
  std::vector<int> days;  // the day counts along the bottom, rising
  std::vector<ChartLine> lines;
};

enum class MouseButton { Left, Right };
enum class Align { Left, Center, Right };

struct Component {
  std::string Name;
  Kind kind = Kind::Label;
  std::string Parent;  // a panel (positions are relative to it) or a menu
  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::string Caption;  // label text, button caption, edit text, menu caption
  std::string Picture;  // picture name for Picture / PictureButton
  std::string Hint;
  bool Visible = true;
  bool Enabled = true;
  bool Checked = false;    // menu check mark
  bool Checkable = false;  // menu item that can carry a check mark
  bool Separator = false;  // menu separator
  bool Bold = false;
  bool ReadOnly = false;
  bool Transparent = true;  // labels: no background of their own
  bool FixedPitch = false;  // every half-width letter, the blank too, as wide as a digit
  int FontSize = 12;
  uint32_t FontColor = 0;  // 0xRRGGBB, 0 = the window text colour
  uint32_t Color = 0;      // background 0xRRGGBB for panels; 0 = default
  Align align = Align::Left;
  int Value = 0, Min = 0, Max = 100;
  // For a screen reader: the label whose caption names this component; the
  // components read on with it as one text (they are then not read alone);
  // a line announced whenever it changes, without taking the focus.
  std::string LabelledBy;
  std::vector<std::string> ReadOn;
  bool Live = false;
  unsigned Rev = 1;  // bumped on every change, so the shell redraws only what changed
};

struct Timer {
  std::string Name;
  int Interval = 0;  // ms
  bool Enabled = false;
};

class Form {
 public:
  Form(std::string name, std::string caption, int clientWidth, int clientHeight);
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Building.
  Component& Add(Component c);
  Component& AddLabel(std::string name, int left, int top, std::string caption, std::string parent = {});
  Component& AddPicture(std::string name, int left, int top, int width, int height, std::string picture,
                        std::string parent = {});
  Component& AddPictureButton(std::string name, int left, int top, int width, int height, std::string picture,
                              std::string hint, std::string parent = {});
  Component& AddButton(std::string name, int left, int top, int width, int height, std::string caption,
                       std::string parent = {});
  Component& AddEdit(std::string name, int left, int top, int width, int height, bool readOnly = false);
  Component& AddBar(std::string name, Kind kind, int left, int top, int width, int height, int min, int max);
  Component& AddPanel(std::string name, int left, int top, int width, int height, uint32_t color = 0);
  Component& AddMenu(std::string name, std::string caption);
  Component& AddMenuItem(std::string name, std::string menu, std::string caption);
  Component& AddSeparator(std::string menu);
  void AddTimer(std::string name, int interval);

  // Reading.
  bool Has(std::string_view name) const;
  const Component& C(std::string_view name) const;
  const std::vector<Component>& Components() const { return components_; }
  const std::vector<Timer>& Timers() const { return timers_; }
  bool IsVisible(std::string_view name) const { return C(name).Visible; }
  const std::string& Text(std::string_view name) const { return C(name).Caption; }

  // Changing: each setter bumps revisions only when something changed.
  void SetCaption(std::string_view name, std::string_view text);
  void SetVisible(std::string_view name, bool visible);
  void Show(std::string_view name) { SetVisible(name, true); }
  void Hide(std::string_view name) { SetVisible(name, false); }
  void SetEnabled(std::string_view name, bool enabled);
  void SetPicture(std::string_view name, std::string_view picture);
  void SetHint(std::string_view name, std::string_view hint);
  void SetChecked(std::string_view name, bool checked);
  void SetValue(std::string_view name, int value);
  void SetRange(std::string_view name, int min, int max);
  void SetFontColor(std::string_view name, uint32_t color);
  void MoveComponent(std::string_view name, int left, int top);
  void SetTimer(std::string_view name, bool enabled, int interval = -1);
  // Marks a component as changed for the shell, whose data lives elsewhere (a chart).
  void Redraw(std::string_view name) { Touch(Mut(name)); }
  bool TimerEnabled(std::string_view name) const;

  // The window itself.
  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  void SetFormCaption(std::string_view caption);
  int Left() const { return left_; }
  int Top() const { return top_; }
  int ClientWidth() const { return width_; }
  int ClientHeight() const { return height_; }
  void SetPosition(int left, int top);
  void SetClientSize(int width, int height);
  bool Visible() const { return visible_; }
  void SetFormVisible(bool v);  // kept by the shell/platform
  bool HasMenuBar() const { return hasMenuBar_; }
  // What a screen reader calls a component: its own words (a hint's lines
  // run together), its label's caption, or its caption and those it reads on with.
  std::string SpokenName(const Component& c) const;
  // Read as part of another component's text, not alone.
  bool ReadWithAnother(std::string_view name) const;
  bool CloseBox = true;
  bool MinimizeBox = false;
  bool StaysOffTop = false;  // never joins the top-most layer
  bool Modal = false;        // currently shown modally
  // The button Enter in an edit box presses, as in a dialog, while it is shown
  // and enabled; none when empty.
  std::string DefaultButton;
  // Esc: the button it presses (キャンセル), or, without one, whether it
  // closes the window as its close box does.
  std::string CancelButton;
  bool EscapeCloses = false;
  unsigned Rev() const { return rev_; }
  // Where a wrong component or timer name is reported; the form then works on
  // a scratch component. Without a platform a wrong name throws.
  void ReportNamesTo(Platform* platform) { reporter_ = platform; }

  // Events, forwarded by the shell. Names are component names.
  virtual void Click(const std::string& component) { (void)component; }
  virtual void MouseDown(const std::string& component, MouseButton button) { (void)component, (void)button; }
  virtual void EditChanged(const std::string& component, const std::string& text);
  // A scroll bar moved by the user (the model already holds the new value).
  virtual void ValueChanged(const std::string& component, int value) { (void)component, (void)value; }
  virtual bool CloseQuery() { return true; }  // false keeps the window open
  virtual void FormClose() {}
  virtual void FormShow() {}
  virtual void TimerFired(const std::string& timer) { (void)timer; }
  virtual void Minimized() {}
  // The data of a Chart component; its Rev changes with it.
  virtual const ChartData* ChartFor(const std::string& component) const {
    (void)component;
    return nullptr;
  }

 protected:
  Component& Mut(std::string_view name);
  void Touch(Component& c) {
    ++c.Rev;
    ++rev_;
  }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::string name_, caption_;
  int left_ = 0, top_ = 0, width_, height_;
  bool visible_ = false;
  bool hasMenuBar_ = false;
  unsigned rev_ = 1;
  std::vector<Component> components_;
  std::vector<Timer> timers_;
  std::unordered_map<std::string, size_t, Hash, std::equal_to<>> index_;
  Platform* reporter_ = nullptr;
  mutable Component scratch_;
  Component& Unknown(std::string_view name) const;
};

}  // namespace mofu

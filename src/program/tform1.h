/*
 * Declares the main window, which keeps the Program it was built for and hands it clicks,
 * mouse-downs, the close question, showing, closing, timer ticks and minimizing.
 */
#pragma once
// The main window: the pet's home.
#include "core/form.h"

namespace mofu {

class Program;

class TForm1 : public Form {
 public:
  explicit TForm1(Program& g);

  void Click(const std::string& component) override;
  void MouseDown(const std::string& component, MouseButton button) override;
  bool CloseQuery() override;
  void FormShow() override;
  void FormClose() override;
  void TimerFired(const std::string& timer) override;
  void Minimized() override;

 private:
  Program& g_;
};

}  // namespace mofu

#pragma once

#include <vector>

#include "engine/group.hpp"

namespace host {

/// Shows the app's open alert above everything else, and answers it by finger or keyboard.
class AlertDialog {
public:
    explicit AlertDialog(engine::Runtime& runtime);
    ~AlertDialog();

private:
    void rebuild();
    void addButton(engine::Group& panel, const std::string& label, const engine::Box& place);
    void select(int index);
    void onKey(const engine::KeyEvent& key);

    engine::Scope scope_;
    engine::Handle<engine::Group> view_;
    std::vector<engine::Handle<engine::Rect>> buttons_;
    int selected_ = 0;
    /// Only a press that began on this alert answers it: not the end of the one that opened it.
    bool pressed_ = false;
};

}  // namespace host

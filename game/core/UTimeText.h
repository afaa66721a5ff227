// Velk::Utils::UTimeText: a text label showing the device's local time, the UTC time from the
// network-time source, or both, refreshed whenever its RunOnState mode says so.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/RunOnState.h"

namespace Velk::Utils {

enum class TypeTime : int { local = 0, internet = 1, all = 2 };

class UTimeText : public RunOnState {
public:
    UTimeText();

    TypeTime currentType = TypeTime::local;
    // When empty at a run, the label on the same object is taken and kept.
    engine::Ref<engine::Text> TimeText;

    // Network answers land in the order they arrive, each overwriting the label.
    void RunMethod() override;

private:
    void show(const std::string& text);
};

}  // namespace Velk::Utils

/*
 * Writes the time into a label on each run, in the form currentType selects. Local time is shown
 * at once, while the network modes start a request and the label changes when its callback runs,
 * showing the error text instead if the request failed.
 */
#include "game/core/UTimeText.h"

#include "engine/core/Debug.h"
#include "engine/net/NetworkTime.h"
#include "game/core/DateTime.h"

namespace Velk::Utils {

UTimeText::UTimeText() {
    // Counts only when Run is Periodically; the other modes ignore it.
    RunFrequency = 1.f;
}

void UTimeText::show(const std::string& text) {
    if (TimeText) TimeText->setText(text);
}

void UTimeText::RunMethod() {
    // Tried again on each run while empty, so a label added later is still picked up.
    if (!TimeText) TimeText = GetComponent<engine::Text>();

    using Clock = std::chrono::system_clock;
    const auto source = engine::net::NetworkTime::Get();
    // The label may be gone by the time an answer comes.
    const engine::Ref<UTimeText> self(this);
    switch (currentType) {
        case TypeTime::local:
            show("Local time = " + DateTime::Now().ToString());
            break;
        case TypeTime::internet:
            source->GetUtcTime([self](bool success, const std::string& error, Clock::time_point utc) {
                if (!self) return;
                self->show(success ? "Network time (UTC+0) = " + DateTime::FromUtc(utc).ToString() : error);
            });
            break;
        case TypeTime::all:
            source->GetUtcTime([self](bool success, const std::string& error, Clock::time_point utc) {
                if (!self) return;
                self->show(success ? "Network time (UTC+0) = " + DateTime::FromUtc(utc).ToString() +
                                         "\nTo local time = " + DateTime::LocalFromUtc(utc).ToString()
                                   : error);
            });
            // Only logs and captures nothing, so unlike the time callback it needs no check that
            // this component still exists.
            source->CheckConnection([](bool connected) {
                engine::Debug::Log(std::string("Connection: ") + (connected ? "True" : "False"));
            });
            break;
    }
}

}  // namespace Velk::Utils

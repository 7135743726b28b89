#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "entry_texts.h"
#include "velkaro/window_services.h"

namespace velkaro::testing {

// Stands in for the window: answers field reads from its entries and records, in order,
// every visible thing the calculation asked for.
class RecordingWindow : public WindowServices {
  public:
    struct Event {
        enum class Kind { Read, Report, Schematic, Message } kind;
        std::string text;                  // report text or message prompt
        std::optional<std::string> title;  // message title
        Topology topology = Topology::StepDown;
        EntryField field = EntryField::VinT;
    };

    RecordingWindow() = default;
    explicit RecordingWindow(EntryTexts typed) : entries(std::move(typed)) {}

    EntryTexts entries;
    std::vector<Event> events;

    std::string ReadEntryField(EntryField field) override {
        events.push_back({Event::Kind::Read, {}, {}, {}, field});
        return entries[field];
    }
    void SetReportText(const std::string& text) override {
        events.push_back({Event::Kind::Report, text, {}, {}, {}});
    }
    void ShowSchematic(Topology topology) override {
        events.push_back({Event::Kind::Schematic, {}, {}, topology, {}});
    }
    void ShowMessage(const std::string& prompt, const std::optional<std::string>& title) override {
        events.push_back({Event::Kind::Message, prompt, title, {}, {}});
    }

    std::vector<Event> OfKind(Event::Kind kind) const {
        std::vector<Event> found;
        for (const auto& e : events) {
            if (e.kind == kind) found.push_back(e);
        }
        return found;
    }
    std::vector<Event> Messages() const { return OfKind(Event::Kind::Message); }
    // The text the report box holds at the end: the last report written.
    std::string Report() const {
        const auto reports = OfKind(Event::Kind::Report);
        return reports.empty() ? std::string() : reports.back().text;
    }
};

}  // namespace velkaro::testing

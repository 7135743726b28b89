#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "velkaro/window_services.h"

namespace velkaro::testing {

// Stands in for the window: answers field reads from a table and records, in order,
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

    std::map<EntryField, std::string> fields = {
        {EntryField::VinT, "12"},    {EntryField::VoutT, "5"},  {EntryField::ioutT, "500"},
        {EntryField::vrippleT, "1"}, {EntryField::fminT, "44"},
    };
    std::vector<Event> events;

    void Set(const std::string& vin, const std::string& vout, const std::string& iout,
             const std::string& ripple, const std::string& fmin) {
        fields = {{EntryField::VinT, vin},
                  {EntryField::VoutT, vout},
                  {EntryField::ioutT, iout},
                  {EntryField::vrippleT, ripple},
                  {EntryField::fminT, fmin}};
    }

    std::string ReadEntryField(EntryField field) override {
        events.push_back({Event::Kind::Read, {}, {}, {}, field});
        return fields.at(field);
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

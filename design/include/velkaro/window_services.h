#pragma once

#include <optional>
#include <string>

#include "velkaro/design_types.h"

namespace velkaro {

// Everything the calculation asks of the window. The Qt window implements it over its
// real controls; tests implement it with a recorder. All text is UTF-8.
class WindowServices {
  public:
    virtual ~WindowServices() = default;

    // The field's text exactly as the user left it.
    virtual std::string ReadEntryField(EntryField field) = 0;
    // Replaces the whole report text.
    virtual void SetReportText(const std::string& text) = 0;
    virtual void ShowSchematic(Topology topology) = 0;
    // Modal, OK button, information icon; returns once the user has closed it.
    // Without a title the application title stands.
    virtual void ShowMessage(const std::string& prompt,
                             const std::optional<std::string>& title) = 0;
};

}  // namespace velkaro

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tavo {

/// Something that a tester can run from the debug console. It is made once, and only in a development run.
class DebugCommand {
public:
    /// The console's own entries in the engine's preferences begin with this.
    static constexpr std::string_view PrefsPrefix = "DebugConsole.";

    DebugCommand() = default;
    DebugCommand(const DebugCommand&) = delete;
    DebugCommand& operator=(const DebugCommand&) = delete;
    virtual ~DebugCommand() = default;

    /// What it throws is shown in the console.
    virtual void Execute() = 0;
    /// Writes the remembered fields to the engine's preferences.
    void StoreFields() const;

    /// While true, the console closes when the command has run through.
    bool closesConsole = true;

protected:
    /// Gives a field of this command the value that an earlier run stored, if any, and includes it in `StoreFields`.
    void Remember(std::string_view name, bool& field);

private:
    struct Field {
        std::string key;
        const bool* value;
    };

    std::vector<Field> fields;
};

}  // namespace Tavo

#pragma once

namespace quorlin::cli {

// The application object, made when a command first needs it. It sets the
// C locale from the environment, as the window does, so that locale-dependent
// date directives read the same, and it carries the interface language's
// translations. Making it is a good part of a short run: the plain preview
// listing of a rule set named on bytes needs neither and goes without.
class ApplicationScope {
public:
    // main's arguments, which the application keeps.
    ApplicationScope(int& argc, char** argv);
    // Ends the application, if one was made.
    ~ApplicationScope();
    ApplicationScope(const ApplicationScope&) = delete;
    ApplicationScope& operator=(const ApplicationScope&) = delete;
};

// Makes the application, once, within the scope main holds.
void start_application();

} // namespace quorlin::cli

#pragma once

#include <QGroupBox>

#include <functional>

class QToolButton;

namespace quorlin {

class ModuleHelpPopup;

// A module group: green while ticked, grey otherwise, with a "?" button for
// the module's help and an "R" button that runs its reset. Unlike a plain
// checkable QGroupBox its contents stay editable while unticked, so a module
// can be prepared before it is switched on.
class ResetableGroupBox : public QGroupBox {
    Q_OBJECT

public:
    static const QString STYLE_UNCHECKED;
    static const QString STYLE_CHECKED;

    explicit ResetableGroupBox(const QString& title, QWidget* parent = nullptr);

    void set_reset_callback(std::function<void()> callback);

    // Style and enabled contents for the current tick state; runs on every
    // toggle, and must be called after a tick changed with signals blocked.
    void apply_check_state();

    // The shared popup, or nullptr before the first "?" click.
    static ModuleHelpPopup* help_popup();
    // The key of the module whose help is open, or empty.
    static QString current_help_module();
    // Hides the popup and forgets its module (the window does this when it
    // is minimised).
    static void hide_help();

    QToolButton* help_btn;
    QToolButton* reset_btn;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void toggle_help();
    void enable_contents();

    static ModuleHelpPopup* _help_popup;
    static QString _current_help_module;

    std::function<void()> reset_callback;
    QString help_key;
};

} // namespace quorlin

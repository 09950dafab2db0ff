#pragma once
// Keys typed into a window of the test's choice. A Qt Quick test case's own key functions reach
// only the test's window, not the program's main window the case made.
//
// The events go in as QTest's own do, through the window system's key entry point, but without
// QTest's key functions: in a program that links Qt Widgets those take the running
// QGuiApplication for a QApplication.

#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <QWindow>

#include <iterator>
#include <utility>

namespace tw::test {

class WindowKeyboard : public QObject {
    Q_OBJECT

public:
    /** Presses and releases `key` with `modifiers` in `window`; false when it is no window. */
    Q_INVOKABLE bool click(QObject* window, int key, int modifiers = Qt::NoModifier)
    {
        auto* target = qobject_cast<QWindow*>(window);
        if (!target)
            return false;
        const Qt::KeyboardModifiers held(modifiers);
        const char ascii = QTest::keyToAscii(Qt::Key(key));
        const QString text = ascii ? QString(QChar::fromLatin1(ascii)) : QString();
        // The modifier keys go down first and come up last, each with those pressed before it.
        Qt::KeyboardModifiers down;
        for (const auto& [modifier, modifierKey] : kModifierKeys) {
            if (held & modifier) {
                send(target, true, modifierKey, down, {});
                down |= modifier;
            }
        }
        send(target, true, key, held, text);
        send(target, false, key, held, text);
        for (auto it = std::rbegin(kModifierKeys); it != std::rend(kModifierKeys); ++it) {
            if (held & it->first) {
                send(target, false, it->second, down, {});
                down &= ~it->first;
            }
        }
        return true;
    }

private:
    static constexpr std::pair<Qt::KeyboardModifier, int> kModifierKeys[] = {
        {Qt::ShiftModifier, Qt::Key_Shift},
        {Qt::ControlModifier, Qt::Key_Control},
        {Qt::AltModifier, Qt::Key_Alt},
        {Qt::MetaModifier, Qt::Key_Meta}};

    static void send(QWindow* window, bool press, int key, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        qt_handleKeyEvent(window, press ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::processEvents();
    }
};

} // namespace tw::test

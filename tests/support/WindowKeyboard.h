#pragma once
// Keys typed into a window of the test's choice. A Qt Quick test case's own key functions reach
// only the test's window, not the program's main window the case made.

#include <QObject>
#include <QTest>
#include <QWindow>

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
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        return true;
    }
};

} // namespace tw::test

#pragma once
// Base of the helpers that start other programs (the disk utility here, the shell's launchers).
// It adds nothing to QObject; it only gives them one common type.

#include <QObject>

class AbstractLaunchHelper : public QObject {
    Q_OBJECT
public:
    explicit AbstractLaunchHelper(QObject* parent = nullptr);
    ~AbstractLaunchHelper() override;
};

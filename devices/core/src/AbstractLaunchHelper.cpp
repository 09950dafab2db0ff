#include "devices/core/AbstractLaunchHelper.h"

AbstractLaunchHelper::AbstractLaunchHelper(QObject* parent) : QObject(parent) {}

AbstractLaunchHelper::~AbstractLaunchHelper() = default;

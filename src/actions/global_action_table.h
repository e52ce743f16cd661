// For families of toolbar and menu actions that differ only in data: one line declares a class and registers it.
#pragma once

#include "actions/global_action.h"
#include "frame/object_creator.h"

// The further arguments are those of the base's constructor.
#define QD_GLOBAL_ACTION(Class, key, Base, ...)                                                                        \
    namespace {                                                                                                        \
    struct Class final : Base {                                                                                        \
        Class() : Base(__VA_ARGS__) {}                                                                                 \
    };                                                                                                                 \
    }                                                                                                                  \
    const RegisterObjectFactory<Class> kRegistrationOf##Class(key)

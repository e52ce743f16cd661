// How a listener recognises the command that has completed. A command of a class derived from T counts as a T.
#pragma once

#include "platform/commands/command.h"

template <class T>
bool IsCommandOfType(trelvo::commkit::CommandBase* command, T*& typed)
{
    typed = dynamic_cast<T*>(command);
    return typed != nullptr;
}

// True for any of the classes.
template <class... T>
bool IsCommandOfType(const trelvo::commkit::CommandBase* command)
{
    return (dynamic_cast<const T*>(command) || ...);
}

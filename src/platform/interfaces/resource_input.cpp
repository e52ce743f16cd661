#include "platform/interfaces/resource_input.h"

ResControler::IResourceInputObserver::~IResourceInputObserver() = default;
IResIntelInputListener::~IResIntelInputListener() = default;

#pragma once

#include "Engine/Injection/Container.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Declares bindings. The installers of the application prefab fill the application's container; those of a scene fill
/// the scene's, a child of it. They run in the order of their file, before anything is injected.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

}

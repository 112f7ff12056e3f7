#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tolvane2::Core {

/// The composition root, the flow of a run and the steering input.
void RegisterFlowTypes(Engine::TypeRegistry& types);

}

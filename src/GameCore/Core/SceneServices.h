#pragma once

// The game scene's services by name only, for the installer and the composition root, which hold them all.

namespace Tolvane2::Audio {
class GlobalAudioPlayer;
}
namespace Tolvane2::CameraStuff {
class CameraController;
}
namespace Tolvane2::Level {
class KillChunkEnemiesService;
class TireLauncher;
class TireRevive;
}
namespace Tolvane2::Level::Chunks {
class LevelChunksData;
class LevelDataProvider;
}
namespace Tolvane2::Level::Obstacles {
class ObstaclesCreator;
}
namespace Tolvane2::Level::Road {
class RoadCreator;
class RoadLoader;
class RoadProgression;
}
namespace Tolvane2::PickUps {
class PickUpCreator;
}
namespace Tolvane2::Tires {
class Tire;
class TireDistanceProgressService;
}
namespace Tolvane2::Tires::Properties {
class TireIncomeService;
class TireLifeService;
}
namespace Tolvane2::UI {
class JoystickInput;
class MainCanvas;
}
namespace Tolvane2::UI::PopUp {
class PopUpCreator;
}
namespace Tolvane2::UI::SpeechBubbles {
class SpeechBubblesCreatorPooled;
}
namespace Tolvane2::VFX {
class InstancedParticlesPlayer;
}

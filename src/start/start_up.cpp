// The one place that knows every owner of state, so it sits above every floor.
#include "start/start_up.h"

#include "commands/circle_commands.h"
#include "commands/command_framework.h"
#include "commands/command_step_services.h"
#include "commands/last_command.h"
#include "core/formula_parser.h"
#include "core/groups.h"
#include "core/heap_keeping.h"
#include "core/model_state.h"
#include "core/object_text_cache.h"
#include "core/preferences.h"
#include "core/variables.h"
#include "display/display_list.h"
#include "display/regenerate.h"
#include "display/run_view_services.h"
#include "display/view_drag.h"
#include "display/view_settings.h"
#include "display/view_state.h"
#include "export/printer_page.h"
#include "geometry/face_planes.h"
#include "geometry/point_in_face_image.h"
#include "kernel/boolean_engine.h"
#include "kernel/extreme_edges.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/view_services.h"
#include "protocol/curve_predicates.h"
#include "protocol/function_analysis.h"
#include "protocol/object_store.h"
#include "protocol/project_files.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"
#include "protocol/run_state.h"
#include "protocol/transform_lines.h"
#include "protocol/variable_definitions.h"

namespace kiv {

// Brings the state back to its start whenever it is called, which tests rely on, so a new owner of
// state needs its reset added here. The resets come first and the connections between the floors
// last.
void InitialiseAll() {
    KeepFreedHeap();
    InitialisePreferences();
    InitialiseViewState();
    ResetFacePlaneState();
    ResetBooleanEngineState();
    ResetRegenerateState();
    ResetDisplayBuildState();
    InitialiseModelState();
    ResetObjectTextCache();
    ResetGroupList();
    InitialiseVariables();
    InitialiseParser();
    InitialiseMessageWindow();
    InitialisePrinterPage();
    ResetProtocolComposition();
    ResetRunState();
    ResetTransformLines();
    ResetObjectStoreState();
    ResetPipeRingState();
    // This clears the definition lines and the animation's resume values only; it does not touch
    // the variable list, which has an owner of its own.
    ResetVariableDefinitions();
    ResetProjectManagement();
    ResetProjectFileState();
    ResetFunctionAnalysis();
    InitialisePickState();
    // Assigning a fresh value resets every field to its default, including fields added later.
    commandState() = CommandState{};
    lastCommand() = LastCommandState{};
    circleCommands() = CircleCommandState{};
    ResetDrawingInputState();
    ResetViewDialogFields();
    // The addresses of the service objects are handed over, so those objects must outlive their
    // use. Code that goes through viewServices(), such as ResetVariablesAndViews, depends on this
    // step.
    setViewServices(&runViewServices());
    setStepServices(&commandStepServices());
    SetFaceExtremeEdgeCollector(CollectFaceExtremeEdges);
}

// The model state goes last, after the protocol composition and the object text cache have been
// reset.
void FinaliseAll() {
    ResetProtocolComposition();
    ResetObjectTextCache();
    FinaliseModelState();
}

}  // namespace kiv

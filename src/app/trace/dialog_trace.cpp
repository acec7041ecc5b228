/*
 * Adds the dialog's open state, kind and text to the trace record once a dialog instance exists.
 */
#include <string>

#include "app/trace/trace_fields.h"
#include "economy/popup_init_text.h"

namespace brimmora::app {

void traceDialog(engine::World&, nlohmann::json& record) {
    const popupInitText* dialog = popupInitText::Instance.get();
    if (!dialog) return;
    // A kind without a name is traced as its number.
    auto kind = popupTypeName(dialog->actualType);
    record["dialog"] = {
        {"open", dialog->isOpen()},
        {"kind", kind ? std::string(*kind) : std::to_string(static_cast<int>(dialog->actualType))},
        {"text", dialog->description ? dialog->description->text : std::string()},
    };
}

}  // namespace brimmora::app

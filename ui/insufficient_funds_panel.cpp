/*
 * Registers the panel as a component; its behaviour comes from CanvasGroupPanel.
 */
#include "ui/insufficient_funds_panel.h"

#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(InsufficientFundsPanel);

}  // namespace by

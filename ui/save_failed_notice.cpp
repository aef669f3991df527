/*
 * Polls the data folder's write state every frame and mirrors it in the notice's visibility.
 */
#include "ui/save_failed_notice.h"

#include "core/global_constants.h"
#include "platform/core/registry.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/data_folder.h"

namespace by {

BY_COMPONENT(SaveFailedNotice);

void SaveFailedNotice::Start() {
  if (noticeText) noticeText->SetText(Sdk::Localize(GlobalConstants::Localize::PROGRESS_NOT_SAVED));
  Show(DataFolder::WritesFailing());
}

void SaveFailedNotice::Update() { Show(DataFolder::WritesFailing()); }

void SaveFailedNotice::Show(bool shown) {
  // Comparing first means the per-frame poll touches the object only when the state flips.
  if (noticeText && noticeText->gameObject().activeSelf() != shown) noticeText->gameObject().SetActive(shown);
}

}  // namespace by

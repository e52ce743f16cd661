/*
 * Listens to the page's announcements while it is built and updated, and compares how many
 * resource kinds each one offers.
 */
#include "frame/activator.h"
#include "platform/editing/resource_controller.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/services/software_listener_service.h"
#include "support/small_project_journey.h"

namespace {

using ConsumptionCreator = SmallProjectJourney;

TEST_F(ConsumptionCreator, APageAnnouncesWhatItOffersWhenItIsBuiltAndAtEachUpdate)
{
    Start();
    std::vector<size_t> offered;
    Services().GetSoftwareListenerService()->AddListener(u"建筑资源录入前更改界面设置", [&](const auto& event) {
        offered.push_back(event.controller->GetResDisplayList().size());
        // Emptying the list shows that it is filled anew: the second announcement still offers as
        // many kinds as the first.
        event.controller->SetResDisplayList(std::vector<CResControllerBase::Kind>());
    });
    Open();
    Editor().UpdateViews();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_GT(offered[0], 0u);
    EXPECT_EQ(offered[1], offered[0]);
}

} // namespace

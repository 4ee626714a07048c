/*
 * Lets tests of the photo frames run without a portal: a request fires its callback before it
 * returns, so the caller has its answer straight away. A test fills the public fields before the
 * request it wants to steer, and may change them between requests.
 */
#pragma once

#include <vector>

#include "phone/photos/photo_feed_service.h"

namespace wf {

/// Answers the featured photos and the billboard at once, as a test sets them; everything else fails.
class FakePhotoFeedService : public IPhotoFeedService {
public:
    bool FeaturedSucceed = true;
    std::vector<FeaturePhotoModel> Featured;
    // Null to begin with, and the billboard request fails for as long as it stays so.
    std::shared_ptr<Texture> Billboard;
    /// The counts asked for, one a request.
    std::vector<int> FeaturedRequests;

    void Post(const LoginModel&, std::shared_ptr<PhotoPostModel>, Callback<bool, int> onDone) override {
        onDone.Fire(false, 0);
    }
    using IPhotoFeedService::LoadFeed;
    // An override by this name hides the base's other overloads, which the using line above keeps
    // callable.
    void LoadFeed(const LoginModel&, int, int, int, Callback<bool, PhotoPosts> onDone) override {
        onDone.Fire(false, {});
    }
    void LoadHospitalFeed(const LoginModel&, int, int, int, Callback<bool, PhotoPosts> onDone) override {
        onDone.Fire(false, {});
    }
    void LoadFeaturedFeed(const LoginModel&, int, int count,
                          Callback<bool, std::vector<FeaturePhotoModel>> onDone) override {
        // Noted before the outcome is chosen, so failed requests are counted too.
        FeaturedRequests.push_back(count);
        // A failure hands over an empty list even while Featured is filled, so a test can flip
        // FeaturedSucceed alone.
        onDone.Fire(FeaturedSucceed, FeaturedSucceed ? Featured : std::vector<FeaturePhotoModel>());
    }
    void LoadLikedImageFeed(const LoginModel&, int, int, int, Callback<bool, PhotoPosts> onDone) override {
        onDone.Fire(false, {});
    }
    void LoadSingleImage(const LoginModel&, int, int, Callback<bool, std::shared_ptr<PhotoPostModel>> onDone) override {
        onDone.Fire(false, nullptr);
    }
    void Like(const LoginModel&, int, Callback<bool> onDone) override { onDone.Fire(false); }
    void AddOrUpdateResponse(std::shared_ptr<PhotoPostModel>, int, Callback<bool> onDone) override {
        onDone.Fire(false);
    }
    void DeleteResponse(std::shared_ptr<PhotoPostModel>, Callback<bool> onDone) override { onDone.Fire(false); }
    void LoadBillboards(const LoginModel&, Callback<bool, std::shared_ptr<Texture>> onDone) override {
        onDone.Fire(Billboard != nullptr, Billboard);
    }
};

}  // namespace wf

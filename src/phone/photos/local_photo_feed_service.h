#pragma once

#include "phone/photos/photo_feed_service.h"

namespace wf {

/// The feeds without a network, as a slow portal with nothing on it would answer: every feed is empty, every post and
/// favourite succeeds after 0.2 to 2 seconds, and `LoadSingleImage` never answers. It keeps nothing and reads no
/// login. No context binds it; it can stand in for the online service without a change to the callers.
class LocalPhotoFeedService : public IPhotoFeedService {
public:
    static constexpr float kMinDelay = 0.2f;
    static constexpr float kMaxDelay = 2.0f;

    using IPhotoFeedService::LoadFeed;

    void Post(const LoginModel& loginModel, std::shared_ptr<PhotoPostModel> postBeingMade,
              Callback<bool, int> onDone) override;
    void LoadFeed(const LoginModel& loginModel, int feedID, int startIndex, int count,
                  Callback<bool, PhotoPosts> onDone) override;
    void LoadHospitalFeed(const LoginModel& loginModel, int feedID, int startIndex, int count,
                          Callback<bool, PhotoPosts> onDone) override;
    /// At once, inside the call.
    void LoadFeaturedFeed(const LoginModel& loginModel, int startIndex, int count,
                          Callback<bool, std::vector<FeaturePhotoModel>> onDone) override;
    void LoadLikedImageFeed(const LoginModel& loginModel, int feedID, int startIndex, int count,
                            Callback<bool, PhotoPosts> onDone) override;
    void LoadSingleImage(const LoginModel& loginModel, int picID, int feedID,
                         Callback<bool, std::shared_ptr<PhotoPostModel>> onDone) override;
    void Like(const LoginModel& loginModel, int picID, Callback<bool> onDone) override;
    /// Both at once, inside the call.
    void AddOrUpdateResponse(std::shared_ptr<PhotoPostModel> photo, int emoticonId, Callback<bool> onDone) override;
    void DeleteResponse(std::shared_ptr<PhotoPostModel> photo, Callback<bool> onDone) override;
    /// At once, with no picture.
    void LoadBillboards(const LoginModel& loginModel, Callback<bool, std::shared_ptr<Texture>> onDone) override;
};

}  // namespace wf

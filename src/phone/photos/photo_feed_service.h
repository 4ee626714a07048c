#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "phone/photos/photo_post.h"

namespace wf {

struct LoginModel;

/// The portal's photo feeds. Every operation returns at once and calls back exactly once (but see `LoadSingleImage`
/// of the local service), possibly after the state that asked was left; nothing is retried. A leading `bool` says
/// whether the request succeeded.
class IPhotoFeedService {
public:
    /// Asked for when the caller gives no range, and the size of the featured list.
    static constexpr int FEED_SIZE = 10;

    virtual ~IPhotoFeedService() = default;

    /// The portal's answer and the new picture's id.
    virtual void Post(const LoginModel& loginModel, std::shared_ptr<PhotoPostModel> postBeingMade,
                      Callback<bool, int> onDone) = 0;
    void LoadFeed(const LoginModel& loginModel, int feedID, Callback<bool, PhotoPosts> onDone) {
        LoadFeed(loginModel, feedID, 0, FEED_SIZE, std::move(onDone));
    }
    virtual void LoadFeed(const LoginModel& loginModel, int feedID, int startIndex, int count,
                          Callback<bool, PhotoPosts> onDone) = 0;
    virtual void LoadHospitalFeed(const LoginModel& loginModel, int feedID, int startIndex, int count,
                                  Callback<bool, PhotoPosts> onDone) = 0;
    /// Always the first `FEED_SIZE`, whatever the range.
    virtual void LoadFeaturedFeed(const LoginModel& loginModel, int startIndex, int count,
                                  Callback<bool, std::vector<FeaturePhotoModel>> onDone) = 0;
    virtual void LoadLikedImageFeed(const LoginModel& loginModel, int feedID, int startIndex, int count,
                                    Callback<bool, PhotoPosts> onDone) = 0;
    virtual void LoadSingleImage(const LoginModel& loginModel, int picID, int feedID,
                                 Callback<bool, std::shared_ptr<PhotoPostModel>> onDone) = 0;
    virtual void Like(const LoginModel& loginModel, int picID, Callback<bool> onDone) = 0;
    /// The caller has already changed the post's responses; the service changes nothing in it.
    virtual void AddOrUpdateResponse(std::shared_ptr<PhotoPostModel> photo, int emoticonId, Callback<bool> onDone) = 0;
    virtual void DeleteResponse(std::shared_ptr<PhotoPostModel> photo, Callback<bool> onDone) = 0;
    virtual void LoadBillboards(const LoginModel& loginModel, Callback<bool, std::shared_ptr<Texture>> onDone) = 0;
};

}  // namespace wf

#pragma once
// A sprite tinted by a colour: stretched, sliced (corners kept) or filled part way (progress bars,
// cool-down rings).
#include <string>

#include "platform/core/serialize.h"
#include "platform/ui/graphic.h"

namespace by {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
template <> struct EnumNames<ImageType> { static const std::vector<std::pair<ImageType, const char*>>* Get(); };
template <> struct EnumNames<FillMethod> { static const std::vector<std::pair<FillMethod, const char*>>* Get(); };

class Image : public Graphic {
 public:
  std::string sprite;  // a name in the sprite atlas; "" is plain colour
  ImageType imageType = ImageType::Simple;  // "type" names the component in files
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;
  bool grayscale = false;

  template <class D> static void Describe(D& d) {
    d("sprite", &Image::sprite);
    d("color", &Image::color);
    d("raycastTarget", &Image::raycastTarget);
    d("imageType", &Image::imageType);
    d("fillMethod", &Image::fillMethod);
    d("fillOrigin", &Image::fillOrigin);
    d("fillAmount", &Image::fillAmount);
    d("fillClockwise", &Image::fillClockwise);
    d("preserveAspect", &Image::preserveAspect);
    d("grayscale", &Image::grayscale);
  }
  void Populate(UIMesh& mesh, const Rect& rect) override;
  // The sprite's size in pixels.
  Vec2 NativeSize() const;
  void SetNativeSize();

 private:
  void Sliced(UIMesh& mesh, const Rect& rect, Vec2 uvLo, Vec2 uvHi, Vec2 size, Vec4 border);
  void Filled(UIMesh& mesh, const Rect& rect, Vec2 uvLo, Vec2 uvHi);
  void Radial(UIMesh& mesh, const Rect& rect, Vec2 uvLo, Vec2 uvHi, float fill);
};

}  // namespace by

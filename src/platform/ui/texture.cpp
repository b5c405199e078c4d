/*
 * Binds the image address and shown part after the widget fields.
 */
#include "platform/ui/texture.h"

namespace slugger {

void Texture::Bind(Binder<Texture>& b) {
  BindWidget(b);
  b.Field("address", &Texture::address);
  b.Field("uvRect", &Texture::uvRect);
}

}  // namespace slugger

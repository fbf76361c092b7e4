#pragma once
// Decoding a reply body into a media type of another module (a texture, an audio clip), so that this
// module depends on none of them. The module owning the type specialises the decoder beside it:
//
//   template <> struct engine::net::ReplyDecoder<Texture> {
//       // Nothing, with a reason in `error`, when the bytes do not decode.
//       static std::shared_ptr<Texture> decode(const std::vector<uint8_t>& bytes, std::string& error);
//   };
//
// and a caller asks for it with `request->decodeAs<Texture>()`, reading `request->media<Texture>()`.

namespace engine::net {

template <class T> struct ReplyDecoder;

}  // namespace engine::net

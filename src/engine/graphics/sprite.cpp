/*
 * Makes sprites from named SVG assets or from textures, and answers for their name and natural
 * size. A source holds either a document or a texture, and Size tells them apart by the document.
 * Sprites compare by source and border, so loading a name twice gives equal sprites, while each
 * call of FromTexture gives a distinct one.
 */
#include "engine/graphics/sprite.h"

#include <map>

#include "engine/graphics/sprite_source.h"
#include "engine/graphics/texture.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace vidovaro {
namespace {

constexpr const char* kPlaceholder =
    R"(<svg width="96" height="96"><rect width="96" height="96" fill="#F0F"/></svg>)";

std::string PathOf(std::string_view name) {
    return "art/" + std::string(name) + ".svg";
}

std::optional<SvgDocument> ReadDocument(std::string_view name) {
    auto text = platform::ReadAsset(PathOf(name));
    if (!text) return std::nullopt;
    auto document = SvgDocument::Parse(std::move(*text));
    if (!document) platform::ReportError("not an SVG picture with a size: " + PathOf(name));
    return document;
}

std::shared_ptr<const SpriteSource> ReadSource(std::string_view name) {
    auto source = std::make_shared<SpriteSource>();
    source->name = name;
    source->document = ReadDocument(name);
    // Load and the sprite cache use the document without a check, so a failed read has to leave a
    // picture here.
    if (!source->document) source->document = SvgDocument::Parse(kPlaceholder);
    return source;
}

}  // namespace

Sprite Sprite::Load(std::string_view name) {
    // Entries are never erased: the sprite cache keys its pictures by the source's address, and
    // its jobs read the document on other threads. A placeholder stays for good too.
    static std::map<std::string, std::shared_ptr<const SpriteSource>, std::less<>> loaded;
    auto found = loaded.find(name);
    if (found == loaded.end()) found = loaded.emplace(name, ReadSource(name)).first;
    return {found->second, found->second->document->Border()};
}

bool Sprite::Exists(std::string_view name) {
    return platform::AssetExists(PathOf(name));
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    // Keeps the rule that a source without a document has a texture, on which Size relies.
    if (!texture) return {};
    auto source = std::make_shared<SpriteSource>();
    source->texture = std::move(texture);
    return {std::move(source), {}};
}

const std::string& Sprite::Name() const {
    static const std::string kNoName;
    return m_source ? m_source->name : kNoName;
}

Vec2 Sprite::Size() const {
    if (!m_source) return Vec2{0};
    if (m_source->document) return m_source->document->Size();
    return {m_source->texture->Width(), m_source->texture->Height()};
}

}  // namespace vidovaro

/*
 * Serves a fixed privacy page in each of five languages, from text compiled into the program. The
 * request's path picks the page, and one template is then filled with its title, the shared style
 * and its four sections. The HTML is made anew for each request out of constant data, so calls
 * share no state that changes and need no lock.
 */
#include "service/privacyPages.hpp"

#include <array>

#include <fmt/core.h>

namespace service {
namespace {

// Both texts go into the page as HTML, unescaped, and the French page relies on that for its
// &nbsp;. A literal "<" or "&" in new text has to be written as an entity.
struct Section {
    std::string_view heading;
    std::string_view text;
};

// The views point at string literals, which last as long as the program, so the table of pages can
// be constexpr and owns nothing.
struct Page {
    // Picks the page by its address: "BR" is found at /privacy/privacyPolice-BR.html.
    std::string_view gameLanguage;
    // Fills the lang attribute, and is a language tag rather than the game's code: "BR" goes with
    // "pt-BR".
    std::string_view htmlLanguage;
    std::string_view title;
    // A page given fewer than four would still compile, and would show an empty heading and
    // paragraph for each one left out.
    std::array<Section, 4> sections;
};

// Each page is short enough to be read without scrolling in the game's view of 540 by 590 points.
constexpr std::array kPages{
    Page{"US",
         "en",
         "Your privacy in Velgrin",
         {{{"What the game sends",
            "A random id, your nickname, your country, your best times and the car you drove. Never your real name, "
            "e-mail or GPS position."},
           {"Where it goes",
            "To the leaderboard service. It runs on this device, unless the game is set up to use a shared one."},
           {"What other players see", "Your nickname, country, times and car. You can stay “Anonymous”."},
           {"Ads and statistics", "This version shows no ads and sends nothing to advertisers or analytics firms."}}}},
    Page{"BR",
         "pt-BR",
         "Sua privacidade no Velgrin",
         {{{"O que o jogo envia",
            "Um código aleatório, seu apelido, seu país, seus melhores tempos e o carro usado. Nunca seu nome real, "
            "e-mail ou posição GPS."},
           {"Para onde vai",
            "Para o serviço de ranking. Ele roda neste aparelho, a menos que o jogo use um serviço compartilhado."},
           {"O que os outros jogadores veem",
            "Seu apelido, país, tempos e carro. Você pode continuar como “Anonymous”."},
           {"Anúncios e estatísticas",
            "Esta versão não mostra anúncios e nada envia a anunciantes ou empresas de análise."}}}},
    Page{"ES",
         "es",
         "Tu privacidad en Velgrin",
         {{{"Qué envía el juego",
            "Un código aleatorio, tu apodo, tu país, tus mejores tiempos y el coche usado. Nunca tu nombre real, "
            "correo ni posición GPS."},
           {"Adónde va",
            "Al servicio de clasificaciones. Funciona en este dispositivo, salvo que el juego use uno compartido."},
           {"Qué ven los demás jugadores", "Tu apodo, país, tiempos y coche. Puedes seguir como «Anonymous»."},
           {"Anuncios y estadísticas",
            "Esta versión no muestra anuncios ni envía nada a anunciantes o empresas de análisis."}}}},
    Page{"IT",
         "it",
         "La tua privacy in Velgrin",
         {{{"Che cosa invia il gioco",
            "Un codice casuale, il tuo soprannome, il paese, i tempi migliori e l’auto usata. Mai il tuo vero nome, "
            "l’e-mail o la posizione GPS."},
           {"Dove vanno i dati",
            "Al servizio delle classifiche. Funziona su questo dispositivo, a meno che il gioco non ne usi uno "
            "condiviso."},
           {"Che cosa vedono gli altri", "Soprannome, paese, tempi e auto. Puoi restare «Anonymous»."},
           {"Pubblicità e statistiche",
            "Questa versione non mostra pubblicità e non invia nulla a inserzionisti o società di analisi."}}}},
    Page{"FR",
         "fr",
         "Votre vie privée dans Velgrin",
         {{{"Ce que le jeu envoie",
            "Un identifiant aléatoire, votre pseudo, votre pays, vos meilleurs temps et la voiture utilisée. Jamais "
            "votre vrai nom, e-mail ou position GPS."},
           {"Où vont ces données",
            "Au service de classement. Il tourne sur cet appareil, sauf si le jeu utilise un service partagé."},
           {"Ce que voient les autres joueurs",
            "Vos pseudo, pays, temps et voiture. Vous pouvez rester «&nbsp;Anonymous&nbsp;»."},
           {"Publicité et statistiques",
            "Cette version n’affiche aucune publicité et n’envoie rien aux annonceurs ni aux analystes."}}}},
};

// Spells out what a browser would assume, so that the page looks the same in a view with no style sheet of its own.
constexpr std::string_view kStyle = R"(
head { display: none; }
html, body, h1, h2, p { display: block; }
h1, h2 { font-weight: bold; }
html, body { margin: 0; background: #ffffff; }
body { color: #2a3140; font-family: Roboto, sans-serif; font-size: 20px; line-height: 26px; }
h1 { margin: 0 0 20px; padding: 20px 24px; background: #16264a; border-bottom: 5px solid #ffb400;
     color: #ffffff; font-size: 28px; line-height: 34px; }
h2 { margin: 18px 24px 3px; color: #1659b8; font-size: 21px; line-height: 26px; }
p { margin: 0 24px; }
)";

std::string html(const Page& page) {
    // The style is an argument and not part of the format string, because fmt would take its
    // braces for placeholders. The title is used twice, for the document and for the heading at
    // its top.
    std::string text = fmt::format(R"(<!DOCTYPE html>
<html lang="{0}">
<head><meta charset="utf-8"><title>{1}</title><style>{2}</style></head>
<body>
<h1>{1}</h1>
)",
                                   page.htmlLanguage, page.title, kStyle);
    for (const Section& section : page.sections) {
        text += fmt::format("<h2>{}</h2>\n<p>{}</p>\n", section.heading, section.text);
    }
    return text + "</body>\n</html>\n";
}

}  // namespace

std::optional<Reply> answerPrivacyPage(const Request& request) {
    for (const Page& page : kPages) {
        // The comparison is exact, case included, so "privacyPolice-br.html" finds no page. The
        // method is checked only after a match: a POST to some other path is not refused here, but
        // falls through to std::nullopt.
        if (request.path != fmt::format("/privacy/privacyPolice-{}.html", page.gameLanguage)) continue;
        require(request.method == "GET" || request.method == "HEAD", Status::wrongMethod, "this address takes GET");
        // The texts hold accents and typographic quotes, so the header names UTF-8 just as the
        // page's own meta tag does. HEAD gets the same reply as GET at this point, body included.
        return Reply{.body = html(page), .contentType = "text/html; charset=utf-8"};
    }
    return std::nullopt;
}

}  // namespace service

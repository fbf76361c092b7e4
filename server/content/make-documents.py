#!/usr/bin/env python3
"""Writes the sample content pack's JSON documents into documents/ beside this script.

The word table below is the one place the sample content is authored; run this after changing it
and commit the documents. Media addresses start with "{MEDIA}/", which the server replaces with
its own media address; the media themselves are made at build time from these documents.
The English app text is the text table's English defaults, read from app/data/StringDataDefs.def.
Each document's "lastUpdate" is stamped here: it stays as it was while the document's content is
unchanged and rises when it changes, so that the app's update checks fetch the new document.
"""
import argparse
import json
import pathlib
import re
import time

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
OUT = HERE / "documents"
MEDIA = "{MEDIA}"
FIRST_UPDATE = 1735689600  # the stamp of the first pack

SOURCES = ["ENG", "SPA"]
TARGETS = ["FRE", "GER", "ARA"]

SOURCE_LANGUAGES = {
    "ENG": {"presentationName": "English", "englishName": "", "ISpeakString": "I Speak",
            "googleTranslateLanguageCode": "en", "scanObjectSourceAudio": True},
    "SPA": {"presentationName": "Español", "englishName": "Spanish", "ISpeakString": "Yo hablo",
            "googleTranslateLanguageCode": "es", "scanObjectSourceAudio": True},
}

TARGET_LANGUAGES = {
    "FRE": {"names": {"ENG": "French", "SPA": "Francés"}, "translate": "fr", "speech": "fr_FR",
            "rightToLeft": False, "font": "FONT_0", "popular": True, "scan": True,
            "genders": {"M": ("masculin", (52, 120, 246)), "F": ("féminin", (233, 30, 99))},
            "greetings": ["Bonjour", "Salut"]},
    "GER": {"names": {"ENG": "German", "SPA": "Alemán"}, "translate": "de", "speech": "de_DE",
            "rightToLeft": False, "font": "FONT_0", "popular": True, "scan": True,
            "genders": {"M": ("maskulin", (52, 120, 246)), "F": ("feminin", (233, 30, 99)),
                        "N": ("neutral", (76, 175, 80))},
            "greetings": ["Hallo", "Guten Tag"]},
    "ARA": {"names": {"ENG": "Arabic", "SPA": "Árabe"}, "translate": "ar", "speech": "ar_SA",
            "rightToLeft": True, "font": "FONT_1", "popular": False, "scan": False,
            "genders": {"M": ("مذكر", (52, 120, 246)), "F": ("مؤنث", (233, 30, 99))},
            "greetings": ["مرحبا", "السلام عليكم"]},
}

# Each text: ENG, SPA, FRE, GER, ARA. Each word: id, icon glyph, then (text, gender) per language;
# the source languages need no gender.
CATEGORIES = [
    {"id": "FOOD", "glyph": "restaurant",
     "name": ["Food and drink", "Comida y bebida", "Nourriture et boissons", "Essen und Trinken", "الطعام والشراب"],
     "description": ["Order and talk about food.", "Pide y habla de comida.", "Commander et parler de nourriture.",
                     "Bestellen und über Essen sprechen.", "اطلب وتحدث عن الطعام."],
     "lessons": [
         {"glyph": "local_cafe",
          "title": ["Drinks and treats", "Bebidas y dulces", "Boissons et douceurs", "Getränke und Süßes", "مشروبات وحلويات"],
          "challenges": ["CHALLENGE_1", "CHALLENGE_3", "CHALLENGE_2", "CHALLENGE_16", "CHALLENGE_4", "CHALLENGE_13"],
          "words": [
              ("coffee", "local_cafe", "coffee", "el café", ("le café", "M"), ("der Kaffee", "M"), ("قهوة", "F")),
              ("tea", "emoji_food_beverage", "tea", "el té", ("le thé", "M"), ("der Tee", "M"), ("شاي", "M")),
              ("water", "local_drink", "water", "el agua", ("l'eau", "F"), ("das Wasser", "N"), ("ماء", "M")),
              ("cake", "cake", "cake", "el pastel", ("le gâteau", "M"), ("der Kuchen", "M"), ("كعكة", "F")),
              ("icecream", "icecream", "ice cream", "el helado", ("la glace", "F"), ("das Eis", "N"), ("بوظة", "F")),
              ("bread", "bakery_dining", "bread", "el pan", ("le pain", "M"), ("das Brot", "N"), ("خبز", "M")),
          ]},
         {"glyph": "lunch_dining",
          "title": ["Meals", "Comidas", "Les repas", "Mahlzeiten", "الوجبات"],
          "challenges": ["CHALLENGE_1", "CHALLENGE_2", "CHALLENGE_5", "CHALLENGE_14", "CHALLENGE_8", "CHALLENGE_4"],
          "words": [
              ("pizza", "local_pizza", "pizza", "la pizza", ("la pizza", "F"), ("die Pizza", "F"), ("بيتزا", "F")),
              ("burger", "lunch_dining", "burger", "la hamburguesa", ("le hamburger", "M"), ("der Hamburger", "M"), ("برغر", "M")),
              ("egg", "egg", "egg", "el huevo", ("l'œuf", "M"), ("das Ei", "N"), ("بيضة", "F")),
              ("rice", "rice_bowl", "rice", "el arroz", ("le riz", "M"), ("der Reis", "M"), ("أرز", "M")),
              ("noodles", "ramen_dining", "noodles", "los fideos", ("les nouilles", "F"), ("die Nudeln", "F"), ("معكرونة", "F")),
              ("breakfast", "free_breakfast", "breakfast", "el desayuno", ("le petit-déjeuner", "M"), ("das Frühstück", "N"), ("فطور", "M")),
          ]},
         {"glyph": "house",
          "title": ["At home", "En casa", "À la maison", "Zu Hause", "في البيت"],
          "challenges": ["CHALLENGE_3", "CHALLENGE_1", "CHALLENGE_10", "CHALLENGE_12", "CHALLENGE_13", "CHALLENGE_8"],
          "words": [
              ("house", "house", "house", "la casa", ("la maison", "F"), ("das Haus", "N"), ("بيت", "M")),
              ("bed", "bed", "bed", "la cama", ("le lit", "M"), ("das Bett", "N"), ("سرير", "M")),
              ("chair", "chair", "chair", "la silla", ("la chaise", "F"), ("der Stuhl", "M"), ("كرسي", "M")),
              ("lamp", "light", "lamp", "la lámpara", ("la lampe", "F"), ("die Lampe", "F"), ("مصباح", "M")),
              ("television", "tv", "television", "la televisión", ("la télévision", "F"), ("der Fernseher", "M"), ("تلفاز", "M")),
              ("key", "vpn_key", "key", "la llave", ("la clé", "F"), ("der Schlüssel", "M"), ("مفتاح", "M")),
          ]},
     ]},
    {"id": "TRAVEL", "glyph": "flight",
     "name": ["Travel", "Viajes", "Les voyages", "Reisen", "السفر"],
     "description": ["Find your way on a trip.", "Oriéntate en un viaje.", "Se repérer en voyage.",
                     "Sich auf Reisen zurechtfinden.", "اعرف طريقك في الرحلة."],
     "lessons": [
         {"glyph": "directions_car",
          "title": ["Getting around", "Transporte", "Les transports", "Verkehrsmittel", "المواصلات"],
          "challenges": ["CHALLENGE_1", "CHALLENGE_3", "CHALLENGE_16", "CHALLENGE_11", "CHALLENGE_4", "CHALLENGE_13"],
          "words": [
              ("car", "directions_car", "car", "el coche", ("la voiture", "F"), ("das Auto", "N"), ("سيارة", "F")),
              ("bus", "directions_bus", "bus", "el autobús", ("le bus", "M"), ("der Bus", "M"), ("حافلة", "F")),
              ("train", "train", "train", "el tren", ("le train", "M"), ("der Zug", "M"), ("قطار", "M")),
              ("bicycle", "directions_bike", "bicycle", "la bicicleta", ("le vélo", "M"), ("das Fahrrad", "N"), ("دراجة", "F")),
              ("plane", "flight", "plane", "el avión", ("l'avion", "M"), ("das Flugzeug", "N"), ("طائرة", "F")),
              ("boat", "directions_boat", "boat", "el barco", ("le bateau", "M"), ("das Boot", "N"), ("قارب", "M")),
          ]},
         {"glyph": "hotel",
          "title": ["Places", "Lugares", "Les lieux", "Orte", "الأماكن"],
          "challenges": ["CHALLENGE_2", "CHALLENGE_1", "CHALLENGE_5", "CHALLENGE_14", "CHALLENGE_8", "CHALLENGE_4"],
          "words": [
              ("hotel", "hotel", "hotel", "el hotel", ("l'hôtel", "M"), ("das Hotel", "N"), ("فندق", "M")),
              ("beach", "beach_access", "beach", "la playa", ("la plage", "F"), ("der Strand", "M"), ("شاطئ", "M")),
              ("hospital", "local_hospital", "hospital", "el hospital", ("l'hôpital", "M"), ("das Krankenhaus", "N"), ("مستشفى", "M")),
              ("school", "school", "school", "la escuela", ("l'école", "F"), ("die Schule", "F"), ("مدرسة", "F")),
              ("museum", "museum", "museum", "el museo", ("le musée", "M"), ("das Museum", "N"), ("متحف", "M")),
              ("restaurant", "restaurant", "restaurant", "el restaurante", ("le restaurant", "M"), ("das Restaurant", "N"), ("مطعم", "M")),
          ]},
         {"glyph": "luggage",
          "title": ["Things to pack", "Cosas para llevar", "Les affaires", "Reisegepäck", "أغراض السفر"],
          "challenges": ["CHALLENGE_3", "CHALLENGE_2", "CHALLENGE_10", "CHALLENGE_16", "CHALLENGE_13", "CHALLENGE_4"],
          "words": [
              ("suitcase", "luggage", "suitcase", "la maleta", ("la valise", "F"), ("der Koffer", "M"), ("حقيبة", "F")),
              ("map", "map", "map", "el mapa", ("la carte", "F"), ("die Karte", "F"), ("خريطة", "F")),
              ("ticket", "confirmation_number", "ticket", "el billete", ("le billet", "M"), ("die Fahrkarte", "F"), ("تذكرة", "F")),
              ("camera", "photo_camera", "camera", "la cámara", ("l'appareil photo", "M"), ("die Kamera", "F"), ("كاميرا", "F")),
              ("phone", "phone", "phone", "el teléfono", ("le téléphone", "M"), ("das Telefon", "N"), ("هاتف", "M")),
              ("umbrella", "umbrella", "umbrella", "el paraguas", ("le parapluie", "M"), ("der Regenschirm", "M"), ("مظلة", "F")),
          ]},
     ]},
    {"id": "NATURE", "glyph": "park",
     "name": ["Nature", "La naturaleza", "La nature", "Natur", "الطبيعة"],
     "description": ["Weather, landscapes and animals.", "El tiempo, paisajes y animales.",
                     "La météo, les paysages et les animaux.", "Wetter, Landschaften und Tiere.",
                     "الطقس والمناظر والحيوانات."],
     "lessons": [
         {"glyph": "wb_sunny",
          "title": ["Weather", "El tiempo", "La météo", "Das Wetter", "الطقس"],
          "challenges": ["CHALLENGE_1", "CHALLENGE_3", "CHALLENGE_12", "CHALLENGE_5", "CHALLENGE_4", "CHALLENGE_8"],
          "words": [
              ("sun", "wb_sunny", "sun", "el sol", ("le soleil", "M"), ("die Sonne", "F"), ("شمس", "F")),
              ("cloud", "cloud", "cloud", "la nube", ("le nuage", "M"), ("die Wolke", "F"), ("غيمة", "F")),
              ("snow", "ac_unit", "snow", "la nieve", ("la neige", "F"), ("der Schnee", "M"), ("ثلج", "M")),
              ("wind", "air", "wind", "el viento", ("le vent", "M"), ("der Wind", "M"), ("رياح", "F")),
              ("storm", "thunderstorm", "storm", "la tormenta", ("l'orage", "M"), ("das Gewitter", "N"), ("عاصفة", "F")),
              ("moon", "nights_stay", "moon", "la luna", ("la lune", "F"), ("der Mond", "M"), ("قمر", "M")),
          ]},
         {"glyph": "terrain",
          "title": ["Landscape", "El paisaje", "Le paysage", "Die Landschaft", "المناظر الطبيعية"],
          "challenges": ["CHALLENGE_2", "CHALLENGE_3", "CHALLENGE_16", "CHALLENGE_14", "CHALLENGE_13", "CHALLENGE_4"],
          "words": [
              ("mountain", "terrain", "mountain", "la montaña", ("la montagne", "F"), ("der Berg", "M"), ("جبل", "M")),
              ("tree", "park", "tree", "el árbol", ("l'arbre", "M"), ("der Baum", "M"), ("شجرة", "F")),
              ("forest", "forest", "forest", "el bosque", ("la forêt", "F"), ("der Wald", "M"), ("غابة", "F")),
              ("flower", "local_florist", "flower", "la flor", ("la fleur", "F"), ("die Blume", "F"), ("زهرة", "F")),
              ("sea", "waves", "sea", "el mar", ("la mer", "F"), ("das Meer", "N"), ("بحر", "M")),
              ("leaf", "eco", "leaf", "la hoja", ("la feuille", "F"), ("das Blatt", "N"), ("ورقة", "F")),
          ]},
         {"glyph": "pets",
          "title": ["Animals", "Los animales", "Les animaux", "Tiere", "الحيوانات"],
          "challenges": ["CHALLENGE_1", "CHALLENGE_2", "CHALLENGE_3", "CHALLENGE_10", "CHALLENGE_8", "CHALLENGE_13",
                         "SUPER_CHALLENGE_7"],
          "videos": ["dog"],
          # A listening passage: spoken at build time in the target language, then one question on it.
          "passage": {
              "text": ["My dog is called Max. He likes to run in the garden with the rabbit. In the evening he sleeps "
                       "by the door.",
                       "Mi perro se llama Max. Le gusta correr en el jardín con el conejo. Por la noche duerme junto "
                       "a la puerta.",
                       "Mon chien s'appelle Max. Il aime courir dans le jardin avec le lapin. Le soir, il dort près "
                       "de la porte.",
                       "Mein Hund heißt Max. Er läuft gern mit dem Kaninchen im Garten. Am Abend schläft er an der "
                       "Tür.",
                       "كلبي اسمه ماكس. يحب الركض في الحديقة مع الأرنب. في المساء ينام قرب الباب."],
              "question": ["Where does the dog sleep in the evening?", "¿Dónde duerme el perro por la noche?",
                           "Où dort le chien le soir ?", "Wo schläft der Hund am Abend?", "أين ينام الكلب في المساء؟"],
              "answer": ["by the door", "junto a la puerta", "près de la porte", "an der Tür", "قرب الباب"],
              "wrong": [["in the garden", "on the bed"], ["en el jardín", "en la cama"], ["dans le jardin", "sur le lit"],
                        ["im Garten", "im Bett"], ["في الحديقة", "على السرير"]],
          },
          "words": [
              ("dog", "pets", "dog", "el perro", ("le chien", "M"), ("der Hund", "M"), ("كلب", "M")),
              ("rabbit", "cruelty_free", "rabbit", "el conejo", ("le lapin", "M"), ("das Kaninchen", "N"), ("أرنب", "M")),
              ("bird", "flutter_dash", "bird", "el pájaro", ("l'oiseau", "M"), ("der Vogel", "M"), ("طائر", "M")),
              ("fish", "set_meal", "fish", "el pez", ("le poisson", "M"), ("der Fisch", "M"), ("سمكة", "F")),
              ("bee", "emoji_nature", "bee", "la abeja", ("l'abeille", "F"), ("die Biene", "F"), ("نحلة", "F")),
              ("mouse", "pest_control_rodent", "mouse", "el ratón", ("la souris", "F"), ("die Maus", "F"), ("فأر", "M")),
          ]},
         # A grammar lesson, without words of its own: its rule is shown as a tip and said in a video
         # made at build time, then its sentences are rebuilt.
         {"glyph": "menu_book",
          "title": ["Grammar: the", "Grammar: el y la", "Grammaire : le et la", "Grammatik: der, die, das",
                    "القواعد: أل التعريف"],
          "challenges": [],
          "grammar": {
              "header": [None, None, "Le et la", "Der, die und das", "أل التعريف"],
              "body": [None, None,
                       "Un mot masculin prend le : le chien. Un mot féminin prend la : la fleur.",
                       "Der Hund ist maskulin, die Blume ist feminin, das Kaninchen ist neutral.",
                       "نضيف أل قبل الاسم: الكلب، الزهرة."],
              "sentences": [
                  ["The dog runs.", "El perro corre.", "Le chien court.", "Der Hund läuft.", "الكلب يركض."],
                  ["The flower is beautiful.", "La flor es bonita.", "La fleur est belle.", "Die Blume ist schön.",
                   "الزهرة جميلة."],
              ],
          },
          "words": []},
     ]},
]

LANGUAGE_INDEX = {"ENG": 0, "SPA": 1, "FRE": 2, "GER": 3, "ARA": 4}

SPANISH_TEXTS = {
    "video": "Vídeo", "audio": "Audio", "cancel": "Cancelar", "ok": "Aceptar", "yes": "Sí", "no": "No",
    "utilityBack": "Atrás", "utilityNext": "Siguiente", "utilityPassword": "Contraseña",
    "utilityUsernameOrEmail": "Usuario o correo electrónico", "loginSignUpEmailPlaceholder": "Correo electrónico",
    "loginSignUpNamePlaceholder": "Nombre", "loginLoginSignIn": "Iniciar sesión", "loginCreateSignUp": "Registrarse",
    "pleaseEnterYourDetails": "Introduce tus datos", "continueLearning": "Sigue aprendiendo",
    "getStartedToday": "Empieza hoy", "languageSelectTitle": "Elige un idioma",
    "LJHeader": "Mi viaje", "LJLessonDefaultTitle": "Lección", "LJLessonBegin": "Empezar",
    "LJLessonRetake": "Repasar", "LJCategoryBeginner": "Principiante", "LResultsContinue": "Continuar",
    "LResultsLessonComplete": "¡Lección completada!", "LChallenge1PromptNew": "Elige la traducción correcta",
    "LChallenge3PromptNew": "Elige la imagen correcta", "LChallenge16Prompt": "Escucha y elige",
    "categoryLessonNumber": "Lección {NUMBER}", "errorGenericHeader": "Vaya...",
    "errorGenericBody": "Algo ha salido mal...\n Comprueba tu conexión a internet e inténtalo de nuevo.",
    "offlineHeader": "Sin conexión", "loginErrorWrong": "El correo o la contraseña no son correctos.\nInténtalo de nuevo.",
    "loginErrorNotExist": "No te encontramos en nuestra base de datos...\nSi eres nuevo, puedes registrarte.",
    "loginErrorAlreadyRegistered": "Esta cuenta ya existe...\nSi ya has estado aquí, inicia sesión con tus datos.",
    "streak": "¡Llevas una racha de {0} días!", "FooterHomeButton": "Inicio", "FooterProfileButton": "Perfil",
    "FooterSettingsButton": "Ajustes",
    "LQuitHeader": "¿Salir?",
    "LQuitBody": "Si sales ahora, perderás tu progreso en esta lección.\n\n¿Seguro que quieres salir?",
    "LNewWordTitle": "¡Palabra nueva!", "LNewTitle": "¡Nuevo!", "LPreChallengeGo": "Siguiente", "LIntroGo": "¡Vamos!",
    "LResultsLessonCompleteDescriptor": "Consulta tu boletín de notas abajo.", "LResultsScorePrompt": "XP obtenidos:",
    "LResultsAccuracyPrompt": "Precisión:", "LResultsStrengthPrompt": "Punto fuerte:",
    "LResultsWordsPrompt": "Palabras aprendidas:", "LJFeatureLesson": "Empezar lección",
    "LJFeatureLessonRetake": "Repasar lección", "LJFeatureFlashCards": "Ver tarjetas",
    "GZTitle": "Juegos de palabras", "GZPlayNow": "¡Juega ya!", "GZHighScore": "Mejor puntuación: ",
    "GZTargetScore": "Puntuación objetivo: ", "leaderboardTargetLanguage": "Aprendiendo: {LANGUAGE}",
    "deleteAccountDate": "Tu cuenta se eliminará en esta fecha:", "deleteAccountHeader": "Eliminar cuenta",
    "settingsSignOutLabel": "Cerrar sesión", "NotificationsLogOutHeader": "¿Seguro que quieres cerrar sesión?",
}


def read_text_table():
    """The English defaults and the four lists, in declaration order."""
    texts, lists = {}, {}
    literal = r'"((?:[^"\\]|\\.)*)"'
    for line in (ROOT / "app/data/StringDataDefs.def").read_text(encoding="utf-8").splitlines():
        if m := re.fullmatch(r"QUORVIA_TEXT\((\w+), " + literal + r"\)", line):
            texts[m.group(1)] = unescape(m.group(2))
        elif m := re.fullmatch(r"QUORVIA_TEXT_LIST\((\w+)\)", line):
            lists[m.group(1)] = []
        elif m := re.fullmatch(r"QUORVIA_TEXT_LIST_ENTRY\((\w+), " + literal + r"\)", line):
            lists[m.group(1)].append(unescape(m.group(2)))
    return texts, lists


def unescape(text):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def media(kind, name):
    return f"{MEDIA}/{kind}/{name}"


def pair_id(source, target):
    return f"{source}_{target}"


def word_record(source, target, word, lesson_words, videos=()):
    concept, glyph = word[0], word[1]
    entries = word[2:]
    target_text, gender = entries[LANGUAGE_INDEX[target]]
    source_text = entries[LANGUAGE_INDEX[source]]
    others = [w[2:][LANGUAGE_INDEX[target]][0] for w in lesson_words if w[0] != concept]
    return {
        # The pair id leads, so the ids tell which course they belong to.
        "wordID": f"{pair_id(source, target)}_{concept}",
        "sourceWord": source_text,
        "targetWord": target_text,
        "gender": gender,
        # A video of the word's picture while the word is said, made at build time.
        "videoURL": media("videos", f"{target}_{concept}.mkv") if concept in videos else "",
        "virtualTutorURL": "",
        "audioURL": media("audio", f"{target}_{concept}.ogg"),
        "sourceAudioURL": media("audio", f"{source}_{concept}.ogg"),
        "sourceVideoURL": "",
        "iconURL": media("pictures", f"{glyph}.png"),
        "photoURL": "",
        "videoFlashCard": False,
        "incorrectOptions": others[:3],
    }


def super_challenges(target, lesson_id, lesson):
    passage = lesson.get("passage")
    if not passage:
        return {}
    index = LANGUAGE_INDEX[target]
    return {"listeningComprehensionChallenges": [{
        "question": passage["question"][index],
        "correctAnswer": passage["answer"][index],
        "incorrectOptions": passage["wrong"][index],
        "audioURL": media("audio", f"{target}_{lesson_id}_passage.ogg"),
        # What the media maker speaks into the audio; the app does not read it.
        "passage": passage["text"][index],
    }]}


def grammar_record(source, target, lesson_id, lesson, word_ids):
    """A grammar lesson's rule, its video (the rule said over the lesson's picture) and its sentences."""
    grammar = lesson.get("grammar")
    if not grammar:
        return {}
    index = LANGUAGE_INDEX[target]
    sentences = [{"source": sentence[LANGUAGE_INDEX[source]], "target": sentence[index], "incorrectOptions": [],
                  "audioURL": media("audio", f"{target}_{lesson_id}_sentence_{n}.ogg"), "extractID": "",
                  "question": "", "linkedWord": word_ids}
                 for n, sentence in enumerate(grammar["sentences"], 1)]
    rule = {"type": "G", "header": grammar["header"][index], "body": grammar["body"][index], "footer": None,
            "showAfter": word_ids, "tipAudio": None, "tableData": [], "iconURL": "", "externalURL": ""}
    return {
        "nonExceptionData": {"isException": False, "grammarTip": rule, "lettersSentenceChallenges": [],
                             "wordsSentenceChallenges": [], "regularSentenceChallenges": sentences},
        "exceptionData": {"isException": True, "grammarTip": {**rule, "header": None, "body": ""},
                          "lettersSentenceChallenges": [], "wordsSentenceChallenges": [],
                          "regularSentenceChallenges": []},
        "videoURL": media("videos", f"{target}_{lesson_id}_grammar.mkv"),
    }


def lesson_record(source, target, category, number, lesson):
    lesson_id = f"{category['id']}_{number}"
    title = lesson["title"]
    videos = lesson.get("videos", ())
    word_ids = [f"{pair_id(source, target)}_{w[0]}" for w in lesson["words"]]
    grammar = grammar_record(source, target, lesson_id, lesson, word_ids)
    record = {
        "title": title[LANGUAGE_INDEX[target]],
        "sourceTitle": title[LANGUAGE_INDEX[source]],
        "description": "",
        "sourceDescription": "",
        "lessonID": lesson_id,
        "lessonIcon": "DEFAULT_ICON",
        "lessonPhoto": media("pictures", f"photo_{lesson['glyph']}.png"),
        "challengeData": lesson["challenges"],
        "superChallengeData": super_challenges(target, lesson_id, lesson),
        "spellingChallengeHelp": False,
        "levelledChallengeCount": [4, 2],
        "tips": [],
        "extracts": [],
        "xpReward": 50,
        "words": {f"{pair_id(source, target)}_{w[0]}": word_record(source, target, w, lesson["words"], videos) for w in lesson["words"]},
        "isGrammarLesson": bool(grammar),
        "usefulSentencesData": [],
        "isCustomLesson": False,
    }
    if grammar:
        record["grammarLessonData"] = grammar
    return lesson_id, record


def category_record(source, target, category):
    lessons = dict(lesson_record(source, target, category, n, l) for n, l in enumerate(category["lessons"], 1))
    return {
        "categoryID": category["id"],
        "categoryName": category["name"][LANGUAGE_INDEX[target]],
        "sourceCategoryName": category["name"][LANGUAGE_INDEX[source]],
        "categoryDescription": category["description"][LANGUAGE_INDEX[target]],
        "sourceCategoryDescription": category["description"][LANGUAGE_INDEX[source]],
        "categoryIconURL": media("pictures", f"{category['glyph']}.png"),
        "categoryPhotoURL": media("pictures", f"photo_{category['glyph']}.png"),
        "categoryAudioInstructionURL": "",
        "gameData": {"excludeGames": [],
                     "xpRewardThresholds": [{"highScoreLevel": 10000, "xpReward": 10},
                                            {"highScoreLevel": 25000, "xpReward": 25}],
                     "targetScore": 50000},
        "wordCount": sum(len(l["words"]) for l in lessons.values()),
        "lessons": lessons,
        "containsSensitiveContent": False,
        "curriculumContent": False,
        "phonicsContent": False,
        "excludeGames": False,
        "downloadVideos": False,
        "isCustomLesson": False,
        "excludePlatforms": [],
        "contentSets": ["MFL"],
    }


def language_record(source, target):
    spec = TARGET_LANGUAGES[target]
    return {
        "sourceLanguage": source,
        "targetLanguage": target,
        "presentationName": spec["names"][source],
        "googleTranslateLanguageCode": spec["translate"],
        "googleSpeechLanguageCode": spec["speech"],
        "languageID": pair_id(source, target),
        "scanPindlets": False,
        "scanObject": spec["scan"],
        "scanObjectAudio": spec["scan"],
        "learningJourney": True,
        "learningJourneyComingSoon": False,
        "rightToLeft": spec["rightToLeft"],
        "popular": spec["popular"],
        "challenges": [],
        "vuforiaCloudAccessKey": "",
        "vuforiaCloudSecretKey": "",
        "flagIconURL": "",
        "languageGenders": {code: {"presentationName": name, "rgbColour": {"R": r, "G": g, "B": b}}
                            for code, (name, (r, g, b)) in spec["genders"].items()},
        "languageFont": spec["font"],
        "greetings": spec["greetings"],
    }


def assessment_item(discipline, number, word, pool, difficulty, challenge):
    """One item on a French word of the pack, so that its picture and audio are the pack's own."""
    def french(w):
        return w[2:][LANGUAGE_INDEX["FRE"]][0]
    others = [w for w in pool if w[0] != word[0]][number % 3:][:3]
    return {
        "assessmentID": "AS_DEMO_1", "assessmentGrade": "G1", "itemID": f"{discipline}_{number}",
        "discipline": discipline, "difficulty": difficulty, "information": 0,
        "questions": [{
            # Listening items play in the long-audio player, with its seek bar.
            "longAudio": discipline == "LISTENING", "challengeID": challenge, "instructionText": "", "question": french(word),
            "questionIcon": media("pictures", f"{word[1]}.png"), "questionAudio": media("audio", f"FRE_{word[0]}.ogg"),
            "correctAnswer": french(word), "incorrectOptions": [french(w) for w in others],
            "correctIcon": media("pictures", f"{word[1]}.png"),
            "incorrectIcons": [media("pictures", f"{w[1]}.png") for w in others],
            "textExtract": None,
        }],
    }


def sample_assessment():
    """A check on the food words: listening, whose items follow the learner's estimated ability, then
    reading in a fixed order, which the listening result unlocks."""
    pool = [w for lesson in CATEGORIES[0]["lessons"] for w in lesson["words"]]
    listening = [assessment_item("LISTENING", n, w, pool, -3 + 0.25 * n, "CHALLENGE_5") for n, w in enumerate(pool)]
    reading = [assessment_item("READING", n, w, pool, -3 + 0.5 * n, "CHALLENGE_1") for n, w in enumerate(pool[:6])]
    return {
        "assessmentID": "AS_DEMO_1", "assessmentType": "GRADE", "languageID": "ENG_FRE", "targetLanguage": "FRE",
        "sourceLanguage": "ENG", "name": "Food check", "approxTime": "10", "institutionID": "INST_DEMO",
        "grades": {"G1": {"id": "G1", "threshold": 0, "presentationName": "Year 7"}},
        "disciplines": {"LISTENING": {"id": "LISTENING", "weighting": 1, "applyIRT": True, "markDashboard": False},
                        "READING": {"id": "READING", "weighting": 1, "applyIRT": False, "markDashboard": True}},
        "linkedDisciplines": {"LISTENING": "READING"},
        "assessmentConfig": {"standardError": 1.0, "linkedDisciplinesMinItems": 3},
        "assessmentItems": {"LISTENING": {"G1": listening}, "READING": {"G1": reading}},
        "canSkipChallenges": True,
    }


def school():
    """A sample class with homework and an assessment, so that joining a class, the task list and the
    assessment can be tried."""
    return {
        "classes": [{
            "classID": "QV-DEMO",
            "className": "Year 7 French",
            "institution": {"institutionID": "INST_DEMO", "centreID": "QV01", "institutionName": "Quorvia Sample School",
                            "institutionType": "SCHOOL", "institutionLogoURL": media("pictures", "school.png")},
            "contentSets": ["MFL"],
            "homework": [
                {"assignmentID": "HW_FOOD_1", "assignmentType": "LESSON_1", "assignmentTextType": "",
                 "title": "Drinks and treats", "description": "Complete the first food lesson.",
                 "sourceLanguage": "ENG", "targetLanguage": "FRE", "categoryID": "FOOD", "lessonID": "FOOD_1",
                 "actualValue": 0, "completeTime": 0, "endTime": 7, "isActive": True},
                {"assignmentID": "HW_TRAVEL_1", "assignmentType": "LESSON_1", "assignmentTextType": "",
                 "title": "Getting around", "description": "Complete the first travel lesson.",
                 "sourceLanguage": "ENG", "targetLanguage": "FRE", "categoryID": "TRAVEL", "lessonID": "TRAVEL_1",
                 "actualValue": 0, "completeTime": 0, "endTime": 14, "isActive": True},
            ],
            "assessments": [sample_assessment()],
        }],
    }


def stamped(document, previous, now):
    """The document with its "lastUpdate": the previous stamp while the content is the same, else a
    later one (the time now, and never less than one above the previous stamp)."""
    def content(d):
        return {k: v for k, v in d.items() if k != "lastUpdate"}
    if previous is None:
        return {**document, "lastUpdate": FIRST_UPDATE}
    old_stamp = previous.get("lastUpdate")
    if not isinstance(old_stamp, int):
        old_stamp = FIRST_UPDATE
    unchanged = content(previous) == content(document)
    return {**document, "lastUpdate": old_stamp if unchanged else max(now, old_stamp + 1)}


def write(out, name, document, stamp=True):
    path = out / name
    if stamp:
        try:
            previous = json.loads(path.read_text(encoding="utf-8"))
        except (OSError, ValueError):
            previous = None
        document = stamped(document, previous if isinstance(previous, dict) else None, int(time.time()))
    text = json.dumps(document, ensure_ascii=False, indent=1) + "\n"
    path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description="Writes the sample content pack's documents.")
    parser.add_argument("--out", type=pathlib.Path, default=OUT, help="the documents folder (default: documents/)")
    out = parser.parse_args().out
    out.mkdir(exist_ok=True)
    texts, lists = read_text_table()
    write(out, "sourcelanguages.json", {
        "languages": [{"sourceLanguage": code, **SOURCE_LANGUAGES[code], "languageFont": "FONT_0", "rightToLeft": False}
                      for code in SOURCES],
        "lastUpdate": None,  # stamped when written
    })
    unknown = set(SPANISH_TEXTS) - set(texts)
    if unknown:
        raise SystemExit(f"unknown text ids: {sorted(unknown)}")
    for source, table in (("ENG", {}), ("SPA", SPANISH_TEXTS)):
        write(out, f"apptext-{source}.json", {
            "sourceLanguage": source,
            "stringDefs": {**texts, **table, **lists},
            "lastUpdate": None,  # stamped when written
        })
    for source in SOURCES:
        write(out, f"languages-{source}.json", {
            "sourceLanguage": source,
            "languages": [language_record(source, target) for target in TARGETS],
            "lastUpdate": None,  # stamped when written
        })
        for target in TARGETS:
            write(out, f"categories-{pair_id(source, target)}.json", {
                "languageID": pair_id(source, target),
                "levelCategories": [{"level": "Beginner",
                                     "categories": [category_record(source, target, c) for c in CATEGORIES]}],
                "lastUpdate": None,  # stamped when written
                "contentGroups": [{"contentSetGroupID": "GENERAL", "displayName": "General", "contentSets": ["MFL"]}],
            })
    write(out, "school.json", school(), stamp=False)


if __name__ == "__main__":
    main()

'use strict';
/* The countries of the world database: game code, Dutch name, Dutch demonym
   (empty: none in use), English name, English demonym, the name area used for
   players of that nationality (see namen.js) and the gazetteer code
   (ISO code in upper case; England, Scotland, Wales and Northern Ireland are
   the regions of GB). Game codes follow the ISO codes except gb England,
   sc Scotland, wa Wales, nx Northern Ireland, xk Kosovo, xs Seychelles.
   Each row: code|Dutch name|Dutch demonym|English name|English demonym|names */
const RIJEN = `
nl|Nederland|Nederlands|the Netherlands|Dutch|nl
be|België|Belgisch|Belgium|Belgian|be
de|Duitsland|Duits|Germany|German|de
gb|Engeland|Engels|England|English|gb
sc|Schotland|Schots|Scotland|Scottish|sc
wa|Wales|Welsh|Wales|Welsh|wa
nx|Noord-Ierland|Noord-Iers|Northern Ireland|Northern Irish|ie
ie|Ierland|Iers|the Republic of Ireland|Irish|ie
fr|Frankrijk|Frans|France|French|fr
es|Spanje|Spaans|Spain|Spanish|es
pt|Portugal|Portugees|Portugal|Portuguese|pt
it|Italië|Italiaans|Italy|Italian|it
ch|Zwitserland|Zwitsers|Switzerland|Swiss|ch
at|Oostenrijk|Oostenrijks|Austria|Austrian|at
dk|Denemarken|Deens|Denmark|Danish|dk
no|Noorwegen|Noors|Norway|Norwegian|no
se|Zweden|Zweeds|Sweden|Swedish|se
fi|Finland|Fins|Finland|Finnish|fi
is|IJsland|IJslands|Iceland|Icelandic|is
pl|Polen|Pools|Poland|Polish|pl
cz|Tsjechië|Tsjechisch|the Czech Republic|Czech|cz
sk|Slowakije|Slowaaks|Slovakia|Slovak|sk
hu|Hongarije|Hongaars|Hungary|Hungarian|hu
ro|Roemenië|Roemeens|Romania|Romanian|ro
bg|Bulgarije|Bulgaars|Bulgaria|Bulgarian|bg
gr|Griekenland|Grieks|Greece|Greek|gr
tr|Turkije|Turks|Turkey|Turkish|tr
cy|Cyprus|Cypriotisch|Cyprus|Cypriot|gr
hr|Kroatië|Kroatisch|Croatia|Croatian|hr
rs|Servië|Servisch|Serbia|Serbian|rs
ba|Bosnië en Herzegovina|Bosnisch|Bosnia and Herzegovina|Bosnian|rs
si|Slovenië|Sloveens|Slovenia|Slovenian|si
me|Montenegro|Montenegrijns|Montenegro|Montenegrin|rs
mk|Noord-Macedonië|Macedonisch|North Macedonia|Macedonian|mk
al|Albanië|Albanees|Albania|Albanian|al
xk|Kosovo|Kosovaars|Kosovo|Kosovan|al
ua|Oekraïne|Oekraïens|Ukraine|Ukrainian|ua
by|Wit-Rusland|Wit-Russisch|Belarus|Belarusian|ru
ru|Rusland|Russisch|Russia|Russian|ru
md|Moldavië|Moldavisch|Moldova|Moldovan|md
lt|Litouwen|Litouws|Lithuania|Lithuanian|lt
lv|Letland|Lets|Latvia|Latvian|lv
ee|Estland|Estisch|Estonia|Estonian|fi
ge|Georgië|Georgisch|Georgia|Georgian|ge
am|Armenië|Armeens|Armenia|Armenian|am
az|Azerbeidzjan|Azerbeidzjaans|Azerbaijan|Azerbaijani|az
kz|Kazachstan|Kazachs|Kazakhstan|Kazakh|ru
il|Israël|Israëlisch|Israel|Israeli|il
lu|Luxemburg|Luxemburgs|Luxembourg|Luxembourgish|lu
mt|Malta|Maltees|Malta|Maltese|mt
ad|Andorra|Andorrees|Andorra|Andorran|es
sm|San Marino||San Marino|Sammarinese|it
gi|Gibraltar||Gibraltar|Gibraltarian|gi
fo|Faeröer|Faeröers|the Faroe Islands|Faroese|fo
li|Liechtenstein||Liechtenstein|Liechtensteiner|ch
ma|Marokko|Marokkaans|Morocco|Moroccan|mag
dz|Algerije|Algerijns|Algeria|Algerian|mag
tn|Tunesië|Tunesisch|Tunisia|Tunisian|mag
ly|Libië|Libisch|Libya|Libyan|ar
eg|Egypte|Egyptisch|Egypt|Egyptian|ar
sd|Soedan|Soedanees|Sudan|Sudanese|ar
sn|Senegal|Senegalees|Senegal|Senegalese|wafr
ml|Mali|Malinees|Mali|Malian|wafr
gn|Guinee|Guinees|Guinea|Guinean|wafr
gw|Guinee-Bissau||Guinea-Bissau|Bissau-Guinean|pt
cv|Kaapverdië|Kaapverdisch|Cape Verde|Cape Verdean|pt
gm|Gambia|Gambiaans|the Gambia|Gambian|wafr
sl|Sierra Leone|Sierra Leoons|Sierra Leone|Sierra Leonean|ghana
lr|Liberia|Liberiaans|Liberia|Liberian|ghana
ci|Ivoorkust|Ivoriaans|Ivory Coast|Ivorian|wafr
gh|Ghana|Ghanees|Ghana|Ghanaian|ghana
tg|Togo|Togolees|Togo|Togolese|wafr
bj|Benin|Beninees|Benin|Beninese|wafr
ng|Nigeria|Nigeriaans|Nigeria|Nigerian|ng
ne|Niger|Nigerees|Niger|Nigerien|wafr
bf|Burkina Faso|Burkinees|Burkina Faso|Burkinabé|wafr
mr|Mauritanië|Mauritaans|Mauritania|Mauritanian|mag
cm|Kameroen|Kameroens|Cameroon|Cameroonian|wafr
ga|Gabon|Gabonees|Gabon|Gabonese|wafr
cg|Congo-Brazzaville|Congolees|the Republic of the Congo|Congolese|wafr
cd|Congo-Kinshasa|Congolees|DR Congo|Congolese|wafr
cf|Centraal-Afrikaanse Republiek||the Central African Republic|Central African|wafr
td|Tsjaad|Tsjadisch|Chad|Chadian|wafr
gq|Equatoriaal-Guinea||Equatorial Guinea|Equatoguinean|es
ao|Angola|Angolees|Angola|Angolan|pt
zm|Zambia|Zambiaans|Zambia|Zambian|oafr
zw|Zimbabwe|Zimbabwaans|Zimbabwe|Zimbabwean|oafr
mz|Mozambique|Mozambikaans|Mozambique|Mozambican|pt
mw|Malawi|Malawisch|Malawi|Malawian|oafr
tz|Tanzania|Tanzaniaans|Tanzania|Tanzanian|oafr
ke|Kenia|Keniaans|Kenya|Kenyan|oafr
ug|Oeganda|Oegandees|Uganda|Ugandan|oafr
rw|Rwanda|Rwandees|Rwanda|Rwandan|oafr
bi|Burundi|Burundees|Burundi|Burundian|oafr
et|Ethiopië|Ethiopisch|Ethiopia|Ethiopian|oafr
so|Somalië|Somalisch|Somalia|Somali|ar
er|Eritrea|Eritrees|Eritrea|Eritrean|oafr
dj|Djibouti|Djiboutiaans|Djibouti|Djiboutian|ar
ss|Zuid-Soedan|Zuid-Soedanees|South Sudan|South Sudanese|oafr
mg|Madagaskar|Malagassisch|Madagascar|Malagasy|wafr
mu|Mauritius|Mauritiaans|Mauritius|Mauritian|wafr
km|Comoren||the Comoros|Comorian|wafr
xs|Seychellen||the Seychelles|Seychellois|wafr
za|Zuid-Afrika|Zuid-Afrikaans|South Africa|South African|za
na|Namibië|Namibisch|Namibia|Namibian|za
bw|Botswana|Botswaans|Botswana|Motswana|za
ls|Lesotho||Lesotho|Mosotho|za
sz|Eswatini||Eswatini|Swazi|za
st|Sao Tomé en Principe||São Tomé and Príncipe|Santomean|pt
sa|Saoedi-Arabië|Saoedisch|Saudi Arabia|Saudi|ar
ae|Verenigde Arabische Emiraten||the United Arab Emirates|Emirati|ar
qa|Qatar|Qatarees|Qatar|Qatari|ar
bh|Bahrein|Bahreins|Bahrain|Bahraini|ar
kw|Koeweit|Koeweits|Kuwait|Kuwaiti|ar
om|Oman|Omaans|Oman|Omani|ar
ye|Jemen|Jemenitisch|Yemen|Yemeni|ar
iq|Irak|Iraaks|Iraq|Iraqi|ar
ir|Iran|Iraans|Iran|Iranian|ir
jo|Jordanië|Jordaans|Jordan|Jordanian|ar
lb|Libanon|Libanees|Lebanon|Lebanese|ar
sy|Syrië|Syrisch|Syria|Syrian|ar
ps|Palestina|Palestijns|Palestine|Palestinian|ar
uz|Oezbekistan|Oezbeeks|Uzbekistan|Uzbek|uz
tj|Tadzjikistan|Tadzjieks|Tajikistan|Tajik|uz
tm|Turkmenistan|Turkmeens|Turkmenistan|Turkmen|uz
kg|Kirgizië|Kirgizisch|Kyrgyzstan|Kyrgyz|uz
af|Afghanistan|Afghaans|Afghanistan|Afghan|ir
pk|Pakistan|Pakistaans|Pakistan|Pakistani|in
in|India|Indiaas|India|Indian|in
bd|Bangladesh|Bengalees|Bangladesh|Bangladeshi|in
np|Nepal|Nepalees|Nepal|Nepalese|np
lk|Sri Lanka|Sri Lankaans|Sri Lanka|Sri Lankan|in
mv|Maldiven||the Maldives|Maldivian|in
cn|China|Chinees|China|Chinese|cn
hk|Hongkong|Hongkongs|Hong Kong|Hongkonger|hk
mo|Macau||Macau|Macanese|hk
tw|Taiwan|Taiwanees|Taiwan|Taiwanese|hk
jp|Japan|Japans|Japan|Japanese|jp
kr|Zuid-Korea|Zuid-Koreaans|South Korea|South Korean|kr
kp|Noord-Korea|Noord-Koreaans|North Korea|North Korean|kr
mn|Mongolië|Mongools|Mongolia|Mongolian|mn
vn|Vietnam|Vietnamees|Vietnam|Vietnamese|vn
th|Thailand|Thais|Thailand|Thai|th
la|Laos|Laotiaans|Laos|Laotian|th
kh|Cambodja|Cambodjaans|Cambodia|Cambodian|th
mm|Myanmar|Myanmarees|Myanmar|Burmese|th
my|Maleisië|Maleisisch|Malaysia|Malaysian|my
sg|Singapore|Singaporees|Singapore|Singaporean|my
id|Indonesië|Indonesisch|Indonesia|Indonesian|id
ph|Filipijnen|Filipijns|the Philippines|Filipino|ph
bn|Brunei||Brunei|Bruneian|my
tl|Oost-Timor||East Timor|Timorese|pt
us|Verenigde Staten|Amerikaans|the United States|American|us
ca|Canada|Canadees|Canada|Canadian|us
mx|Mexico|Mexicaans|Mexico|Mexican|mx
gt|Guatemala|Guatemalteeks|Guatemala|Guatemalan|mx
hn|Honduras|Hondurees|Honduras|Honduran|mx
sv|El Salvador|Salvadoraans|El Salvador|Salvadoran|mx
ni|Nicaragua|Nicaraguaans|Nicaragua|Nicaraguan|mx
cr|Costa Rica|Costa Ricaans|Costa Rica|Costa Rican|mx
pa|Panama|Panamees|Panama|Panamanian|mx
cu|Cuba|Cubaans|Cuba|Cuban|zam
jm|Jamaica|Jamaicaans|Jamaica|Jamaican|car
ht|Haïti|Haïtiaans|Haiti|Haitian|fr
do|Dominicaanse Republiek|Dominicaans|the Dominican Republic|Dominican|zam
pr|Puerto Rico|Puertoricaans|Puerto Rico|Puerto Rican|zam
tt|Trinidad en Tobago||Trinidad and Tobago|Trinidadian|car
bb|Barbados|Barbadiaans|Barbados|Barbadian|car
lc|Saint Lucia||Saint Lucia|Saint Lucian|car
vc|Saint Vincent en de Grenadines||Saint Vincent and the Grenadines|Vincentian|car
gd|Grenada|Grenadiaans|Grenada|Grenadian|car
ag|Antigua en Barbuda||Antigua and Barbuda|Antiguan|car
kn|Saint Kitts en Nevis||Saint Kitts and Nevis|Kittitian|car
bs|Bahama's|Bahamaans|the Bahamas|Bahamian|car
bm|Bermuda|Bermudaans|Bermuda|Bermudian|car
bz|Belize|Belizaans|Belize|Belizean|car
sr|Suriname|Surinaams|Suriname|Surinamese|sr
gy|Guyana|Guyaans|Guyana|Guyanese|car
gf|Frans-Guyana||French Guiana|French Guianese|fr
cw|Curaçao|Curaçaos|Curaçao|Curaçaoan|sr
aw|Aruba|Arubaans|Aruba|Aruban|sr
bq|Bonaire||Bonaire|Bonairean|sr
mq|Martinique|Martinikaans|Martinique|Martinican|fr
gp|Guadeloupe|Guadeloups|Guadeloupe|Guadeloupean|fr
br|Brazilië|Braziliaans|Brazil|Brazilian|br
ar|Argentinië|Argentijns|Argentina|Argentine|ar2
uy|Uruguay|Uruguayaans|Uruguay|Uruguayan|ar2
py|Paraguay|Paraguayaans|Paraguay|Paraguayan|zam
bo|Bolivia|Boliviaans|Bolivia|Bolivian|zam
pe|Peru|Peruaans|Peru|Peruvian|zam
ec|Ecuador|Ecuadoraans|Ecuador|Ecuadorian|zam
co|Colombia|Colombiaans|Colombia|Colombian|zam
ve|Venezuela|Venezolaans|Venezuela|Venezuelan|zam
cl|Chili|Chileens|Chile|Chilean|zam
au|Australië|Australisch|Australia|Australian|au
nz|Nieuw-Zeeland|Nieuw-Zeelands|New Zealand|New Zealander|au
fj|Fiji|Fijisch|Fiji|Fijian|au
pg|Papoea-Nieuw-Guinea||Papua New Guinea|Papua New Guinean|au
sb|Salomonseilanden||the Solomon Islands|Solomon Islander|au
vu|Vanuatu||Vanuatu|Ni-Vanuatu|au
nc|Nieuw-Caledonië||New Caledonia|New Caledonian|fr
pf|Tahiti||Tahiti|Tahitian|fr
ws|Samoa|Samoaans|Samoa|Samoan|au
`;

const GEBIED = { gb: ['GB', 'ENG'], sc: ['GB', 'SCT'], wa: ['GB', 'WLS'], nx: ['GB', 'NIR'], xk: ['XK', null], xs: ['SC', null], pf: ['PF', null] };

const LANDEN = RIJEN.trim().split('\n').map((regel) => {
  const [code, naam, inwoner, enNaam, enInwoner, namen] = regel.split('|');
  const [iso, regio] = GEBIED[code] || [code.toUpperCase(), null];
  return { code, naam, inwoner: inwoner || null, enNaam, enInwoner, namen, iso, regio };
});

module.exports = { LANDEN };

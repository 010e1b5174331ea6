'use strict';
/* Name areas for players and coaches. Most areas take their first names and
   surnames from the locale data of @faker-js/faker (read as plain lists; the
   generator draws from them with its own seeded generator). Areas whose
   locale is written in another script are transliterated (Cyrillic, Greek,
   Armenian); areas without a locale have short lists of common names here.
   `laadNamen()` gives area -> { m, v, a, av, omgekeerd, mix }:
   m male first names, v female first names, a surnames (av: female forms
   where a language has them), omgekeerd: family name first, mix: other
   areas drawn now and then (for example Surinamese names among the Dutch). */

const W = (t) => t.trim().split(/\s+/).map((x) => x.replace(/_/g, ' '));

const EIGEN = {
  nlA: W(`de_Jong Jansen de_Vries van_den_Berg van_Dijk Bakker Janssen Visser Smit Meijer de_Boer Mulder de_Groot Bos Vos Peters
    Hendriks van_Leeuwen Dekker Brouwer de_Wit Dijkstra Smits de_Graaf van_der_Meer van_der_Linden Kok Jacobs de_Haan Vermeulen
    van_den_Heuvel van_der_Veen van_den_Broek de_Bruijn de_Bruin van_der_Heijden Schouten van_Beek Willems van_Vliet van_de_Ven
    Hoekstra Maas Verhoeven Koster van_Dam van_der_Wal Prins Blom Huisman de_Jonge Kuipers van_Veen Post Kuiper Veenstra Kramer
    van_den_Brink Scholten van_Wijk Postma Martens Vink de_Ruiter Timmermans Groen Gerritsen Jonker van_Loon van_der_Velde
    Willemsen Smeets de_Lange de_Vos Bosch van_Dongen Schipper de_Koning van_der_Laan Koning van_der_Velden Driessen van_Doorn
    Hermans Evers van_den_Bosch van_der_Meulen Hofman Bosman Wolters Verbeek Veldhuis Hoogland Zwart Koopman Tol Hartman
    Roelofs Bouwman Molenaar Franken Steenbergen Lammers Spijkerman Kloosterman Wessels Boersma Nijland Haverkamp Oosterhuis
    Wijnands Rutten Claassen Baas Koopmans Dam Huizinga Mol Pronk ter_Horst Teunissen Veldman Bruggink Holtkamp Oude_Kotte`),
  beA: W(`Peeters Janssens Maes Jacobs Mertens Willems Claes Goossens Wouters De_Smet Dubois Lambert Dupont Martens Hermans
    Vermeulen Pauwels Van_Damme De_Clercq Desmet Verstraete Van_de_Velde Lemmens Hendrickx Leclercq Van_den_Broeck Michiels
    Declercq Verhaegen Cools Smets Segers Vandenberghe Coppens Aerts Thys De_Backer Geerts Van_Hoof Deprez Vanderhaeghe Verbeke
    Bogaert Vervaet Verschueren Vanhoutte Van_Acker Stevens Wuyts Van_Hecke Dewaele Cornelis Engels Baeten Bauwens Van_Looy
    Lenaerts Dierickx Vandamme Moens Bertrand Renard Simon Lejeune Leroy Denis Lecomte Collard Piette Mathieu`),
  scA: W(`McDonald MacLeod Campbell Stewart Robertson Thomson Anderson Murray Reid Taylor Clark Ross Young Mitchell Watson
    Paterson Morrison Fraser Henderson Hamilton Graham Kerr McKenzie Ferguson Gray Cameron Johnstone McLean Grant Hunter Duncan
    Sinclair McGregor Boyle McCann Docherty Kennedy McIntyre Wallace Crawford Baird Lindsay Shaw Dunlop Muir Gallacher Hendry
    McGinn Forrest Christie Devlin Hanley McKay Cairns Lennox Souttar Ralston Turnbull McInnes`),
  waA: W(`Jones Williams Davies Evans Thomas Roberts Lewis Hughes Morgan Griffiths Owen Price Jenkins Edwards James Rees Parry
    Lloyd Powell Phillips Pritchard Bowen Vaughan Ellis Howells Pugh Bevan Harries Llewellyn Prosser Rowlands Meredith Gwynne`),
  ieA: W(`Murphy Kelly O'Sullivan Walsh O'Brien Byrne Ryan O'Connor O'Neill O'Reilly Doyle McCarthy Gallagher Doherty Kennedy
    Lynch Murray Quinn Moore McLaughlin Carroll Connolly Daly O'Connell Brennan Burke Collins Dunne Farrell Fitzgerald Hogan
    Kavanagh McGrath Nolan Power Whelan Cullen Duffy Hayes Sheridan Regan Coleman Egan Molloy Corcoran Brady Healy`),
  isM: W(`Aron Gunnar Jón Sigurður Guðmundur Einar Birkir Hannes Kári Ragnar Alfreð Hörður Arnór Rúnar Jóhann Björn Stefán
    Kristján Ólafur Hákon Ísak Andri Hjörtur Viðar Orri Þórir Daníel Hólmar Mikael`),
  isV: W(`Sara Glódís Sveindís Dagný Hallbera Gunnhildur Ingibjörg Karólína Alexandra Selma Hlín Amanda`),
  isA: W(`Jónsson Gunnarsson Sigurðsson Guðmundsson Einarsson Ragnarsson Björnsson Stefánsson Kristjánsson Ólafsson Jóhannsson
    Magnússon Þórsson Halldórsson Pálsson Arnarson Helgason Friðriksson Haraldsson Sveinsson Bjarnason Ingason Árnason Gíslason
    Hauksson Karlsson`),
  isAV: W(`Jónsdóttir Gunnarsdóttir Sigurðardóttir Guðmundsdóttir Einarsdóttir Ragnarsdóttir Björnsdóttir Stefánsdóttir
    Ólafsdóttir Magnúsdóttir Helgadóttir Árnadóttir`),
  alM: W(`Arbër Florent Ardit Besart Driton Egzon Ermal Fatos Valon Kreshnik Lirim Milot Leart Amir Bekim Blerim Elseid Endrit
    Qazim Shkëlzen Ylli Arlind Agon Donat Erion Klajdi Rey Sokol Mergim Vedat Albion Lindon Edon Fidan Ilir`),
  alA: W(`Berisha Krasniqi Gashi Hoxha Shala Morina Kastrati Bytyqi Rama Hasani Kelmendi Osmani Zeqiri Musliu Ahmeti Rexhepi
    Sadiku Bajrami Gjoka Dervishi Lika Muça Basha Cani Kaçe Ismajli Mehmeti Shehu Halimi Zeka Spahiu Topalli Veliu Daku Hyka`),
  ltM: W(`Tomas Mantas Lukas Justas Donatas Arvydas Edvinas Gvidas Ovidijus Fedoras Vytautas Paulius Domantas Artūras Rokas
    Linas Saulius Marius Eimantas Darius Gratas Karolis Modestas`),
  ltA: W(`Kazlauskas Jankauskas Petrauskas Stankevičius Vasiliauskas Žukauskas Butkus Paulauskas Urbonas Kavaliauskas Navickas
    Ramanauskas Mockus Šimkus Baranauskas Lukoševičius Girdvainis Slivka Golubickas Dapkus Verbickas Kuklys Matulevičius Rimkus
    Valskis Beneta Megelaitis`),
  mtA: W(`Borg Camilleri Vella Farrugia Zammit Galea Micallef Grech Attard Spiteri Azzopardi Mifsud Agius Cassar Pace Sammut
    Caruana Fenech Debono Xuereb Bonello Muscat Schembri Cutajar Zerafa Gatt Buttigieg Tabone`),
  magM: W(`Youssef Mohamed Ayoub Hamza Anass Ilias Bilal Mehdi Adam Yassine Soufiane Achraf Hakim Nabil Karim Rachid Oussama
    Zakaria Amine Ismael Hicham Walid Ahmed Sofiane Riyad Islam Aymen Montassar Ellyes Ali Saïd Nordin Abdelhak Redouane Badr
    Anis Yacine Farès Naïm Chemsdine Oualid Imran Mounir Tarik`),
  magV: W(`Fatima Nora Sara Yasmina Samira Imane Ghizlane Sanaa Khadija Salma Ines Nesryne Hanane Sofia Zineb Ibtissam`),
  magA: W(`El_Amrani Benali Bennani El_Idrissi Chakir Ait_Ali El_Kaddouri Ziani Belhadj Bensaïd Haddad Mansouri Tahiri Bouzid
    Chergui Lahlou Saidi Benkirane Zerrouki Meziane Boudiaf Belkacem Kaddour Hamdi Jaziri Trabelsi Ben_Youssef Brahimi Saadi
    Mokhtari El_Haddadi Azzouzi Bakkali El_Ouahabi Ouali Ait_Nouri Benhamou Laghrib Dahmani Khelifi Hamrouni Sassi Maaloul
    El_Yamiq Attiat-Allah Boukhari Ezzalzouli Bouhaddouz Amallah`),
  arM: W(`Mohammed Ahmed Abdullah Omar Khalid Faisal Salem Saud Fahad Sultan Yasser Hassan Ali Hussein Nasser Majed Saleh
    Abdulrahman Turki Nawaf Hamad Mahmoud Mostafa Karim Tarek Amr Ibrahim Youssef Hatem Rami Ziad Bassam Ayman Mohannad Firas
    Musab Hattan Abdulelah Rayan Ammar Emam Zizo Marwan`),
  arV: W(`Fatma Mariam Noor Layla Sara Huda Reem Dana Hala Lina Maha Yasmin`),
  arA: W(`Al-Dawsari Al-Shahrani Al-Ghamdi Al-Harbi Al-Qahtani Al-Otaibi Al-Mutairi Al-Zahrani Al-Shehri Al-Malki Al-Hajri
    Al-Buraik Al-Amri Al-Faraj Hassan Abdelaziz El-Sayed Mahmoud Fathy Hamdy Ashour Gaber Hegazy Kamal Nasser Khalil Haddad Saleh
    Mansour Aziz Darwish Yousef Al-Hashimi Al-Marzouqi Al-Kaabi Al-Hammadi Al-Mansouri Al-Rawi Hussein Adnan Al-Sulaiti Afif
    Boudiaf Al-Haydos Al-Rawahi Abdelmonem Attia Zizo Shobeir Trezeguet Soliman Morsy Ibrahim Ragab Fotouh Sobhi`),
  irM: W(`Ali Mehdi Reza Saeid Hossein Mohammad Amir Alireza Milad Morteza Ehsan Vahid Karim Omid Saman Arash Payam Majid Hamid
    Masoud Shoja Ramin Aria Sadegh Allahyar Mohammadreza Roozbeh`),
  irA: W(`Hosseini Rezaei Mohammadi Ahmadi Karimi Moradi Rahimi Jafari Ghorbani Nazari Kazemi Ebrahimi Hashemi Sadeghi Shojaei
    Nourollahi Ezatolahi Beiranvand Kanaani Pouraliganji Gholizadeh Mohebi Hosseinzadeh Alipour Ansari Torabi Amiri Khalilzadeh
    Ghayedi Moharrami Sayyadmanesh Cheshmi Niazmand`),
  ilM: W(`Eran Yonatan Omer Dor Tomer Eden Itay Liel Shon Manor Dan Ofir Eli Nir Ido Gil Roy Mohammad Muanes Sagiv Ravid Idan
    Yarden Shay Amit Neta Orel Hatem Osher Oscar Stav`),
  ilA: W(`Cohen Levi Mizrahi Peretz Biton Dahan Avraham Friedman Azulay Katz Yosef David Amar Ohana Malka Gabay Ben_Haim
    Shechter Glazer Dasa Abu_Fani Safuri Weissman Solomon Haziza Gotliv Lavi Turgeman Atar Gloukh Khalaili Jaber Abada`),
  oafrM: W(`John Joseph Brian Kevin Dennis Patrick Michael Emmanuel Eric Collins Victor Ibrahim Abdallah Simon David Bernard
    Clement Godfrey Moses Isaac Felix Augustine Kelvin Enock Mussa Himid Feisal Mbwana Khama Lameck Shadreck Obed Gift Tafadzwa`),
  oafrA: W(`Otieno Odhiambo Mwangi Kamau Omondi Kipchoge Mutai Onyango Ochieng Mugisha Okello Ssekitoleko Kizito Mukasa Banda
    Phiri Mwale Zulu Tembo Chanda Mulenga Daka Msuva Kapombe Mkude Juma Salum Hamisi Mwakalebela Niyonzima Habimana
    Ndayishimiye Nshuti Tesfaye Girma Bekele Moyo Ncube Dube Sibanda Chirwa Sakala Mbeki Kahata Olunga Aucho Miya Kayondo`),
  cnA: W(`Wang Li Zhang Liu Chen Yang Zhao Huang Zhou Wu Xu Sun Hu Zhu Gao Lin He Guo Ma Luo Liang Song Zheng Xie Han Tang Feng
    Yu Dong Xiao Cheng Cao Yuan Deng Fu Shen Zeng Peng Su Jiang Cai Jia Ding Wei Xue Ye Yan Pan Du Tan Jin`),
  cnM: W(`Wei Lei Jun Hao Yang Peng Chen Bin Tao Jie Long Xiang Yu Rui Hang Zhe Yifan Jiahao Zihao Haoran Yuhang Xiaolong
    Junjie Tianyi Shihao Wenjun Zhenyu Chenyu Guowei Yongjing Lin Kai Shuai Dalei Xinli Yuning Jiaqi`),
  cnV: W(`Ying Jing Li Na Xin Yan Shanshan Wen Lina Tingting Yuqi Jiali Shuang Lu`),
  jpM: W(`Haruto Ren Sota Yuto Riku Kaito Daiki Takumi Yuki Shota Kenta Ryota Takuya Hiroki Yusuke Kohei Sho Ayumu Kaoru Ritsu
    Wataru Daichi Junya Kento Keito Koki Naoki Reo Shuto Taishi Yuma Hayato Genki Tsubasa Shunsuke Yasuto Masaya Kosuke`),
  jpV: W(`Yui Hina Saki Mana Riko Aoba Hinata Momoko Yuka Mina Fuka Maika Honoka Kiko`),
  jpA: W(`Sato Suzuki Takahashi Tanaka Watanabe Ito Yamamoto Nakamura Kobayashi Kato Yoshida Yamada Sasaki Yamaguchi Matsumoto
    Inoue Kimura Hayashi Shimizu Yamazaki Mori Abe Ikeda Hashimoto Ishikawa Ogawa Okada Goto Hasegawa Murakami Kondo Ishii
    Sakamoto Endo Aoki Fujii Nishimura Fukuda Ota Miura Okamoto Matsuda Nakagawa Harada Ueda Morita Koga Sugawara Maeda`),
  krA: W(`Kim Lee Park Choi Jung Kang Cho Yoon Jang Lim Han Oh Seo Shin Kwon Hwang Ahn Song Jeon Hong Yoo Ko Moon Yang Son Bae
    Baek Heo Nam Noh`),
  krM: W(`Min-jun Seo-jun Do-yun Ji-ho Jun-woo Hyun-woo Ji-hoon Seung-ho Sung-min Dong-hyun Jae-sung Tae-hwan Woo-young
    Young-gwon Chang-hoon Hee-chan Jin-su Kyung-won Sang-ho Seung-woo In-beom Jun-ho Ki-hyuk Dong-gyeong Gyu-sung Yong-woo
    Min-kyu Jae-ik Seol-young`),
  krV: W(`Ji-so Min-ji Seo-yeon Ji-yun Hye-ri Eun-young Yu-jin Ga-eun Su-bin`),
  thM: W(`Supachok Ekanit Suphanat Theerathon Weerathep Sarach Pansa Bordin Thitiphan Kritsada Sarawut Narubadin Jakkapan
    Worachit Chatchai Kawin Patiwat Pokklaw Nattawut Sittichok Peerapat Apiwat Anon Kittipong Channarong Tanaboon`),
  thA: W(`Srisai Chaiyawong Phala Boonmatoon Hemviboon Sangpo Kaewprom Dangda Wongsa Inpinit Kanitsribampen Chaichan Pholsri
    Tongsukkaeng Yooyen Somjit Saengchan Jitmanee Chamratsamee Nuangjun Khemdee Prasertsuk Buranasiri Thongchai`),
  myM: W(`Muhammad Ahmad Mohd Faisal Safawi Akhyar Syamer Aidil Hafiz Amirul Shahrul Azam Arif Haziq Irfan Nazmi Syahmi Zaquan
    Khairul Fadhli Razlan Azri Luqman Hakimi Ikhsan Shawal Hariss`),
  myA: W(`Rasid Aiman Halim Hakim Kamal Rosli Rahman Nasir Ismail Yusof Hamzah Hassan Ibrahim Aziz Jamil Roslan Azmi Salleh
    Zainal Mahmud Shukor Saad Latif Talib Omar Fandi Sahari Anuar`),
  mnM: W(`Bat-Erdene Ganbold Tsend-Ayush Nyam-Osor Munkh-Erdene Oyunbaatar Tuvshinbayar Temuulen Baljinnyam Altangerel`),
  mnA: W(`Ganbaatar Batbold Erdenebat Tsogtbaatar Naranbaatar Bayarsaikhan Enkhbold Sukhbaatar Davaajav Dorjsuren`),
  geM: W(`Giorgi Levan Luka Davit Zuriko Otar Saba Nika Lasha Jaba Guram Irakli Vako Budu Anzor Tornike Gela Beka Mamuka Sandro`),
  geA: W(`Beridze Kapanadze Gelashvili Maisuradze Lomidze Tsiklauri Kochorashvili Lobjanidze Chakvetadze Zivzivadze Davitashvili
    Kiteishvili Shengelia Gvelesiani Tabidze Lochoshvili Sigua Gugeshashvili Kakabadze Chabradze Gagnidze Kvekveskiri
    Kvilitaia Azarovi Mekvabishvili`),
  srM: W(`Ryan Jurgen Kenneth Roscello Sheraldo Jerdy Tjaronn Gleofilo Djevencio Warner Diego Dion Ridgeciano Kelvin Anfernee
    Shaquille Liam Myenty Etiënne Juninho Jeremy Rayvano Damil Ivano Leandro Lequincio Xavier Quentin Denzel Jayden Dailon`),
  srV: W(`Shanice Ashleigh Kayleigh Daniëlle Lynn Esmee Naomi Chimera Zoë Jaimy`),
  srA: W(`Rellum Doelwijt Kasanwirjo Biswane Pinas Tokromo Vlijter Sabajo Donk Haps Malone Emanuelson Linger Chandi Ramdin
    Soekhai Mahabier Sardjoe Ramsaran Gobardhan Jadnanansing Karsowidjojo Wongsodikromo Mangroelal Brandon Leeuwin Gravenbeek
    Martha Janga Kuwas Gorré Antonia Felida Rosaria Zimmerman Isenia Sambo Anita Statia Fer Zeefuik Kwakman Bergraaf Amoah`),
};

// Cyrillic (Russian, Ukrainian, Macedonian) in the usual Latin spelling of
// football names; Greek and Armenian likewise.
const KYRILLISCH = {
  А: 'A', Б: 'B', В: 'V', Г: 'G', Д: 'D', Е: 'E', Ё: 'Yo', Ж: 'Zh', З: 'Z', И: 'I', Й: 'Y', К: 'K', Л: 'L', М: 'M', Н: 'N',
  О: 'O', П: 'P', Р: 'R', С: 'S', Т: 'T', У: 'U', Ф: 'F', Х: 'Kh', Ц: 'Ts', Ч: 'Ch', Ш: 'Sh', Щ: 'Shch', Ъ: '', Ы: 'Y',
  Ь: '', Э: 'E', Ю: 'Yu', Я: 'Ya', Є: 'Ye', І: 'I', Ї: 'Yi', Ґ: 'G', Ѓ: 'Gj', Ќ: 'Kj', Ѕ: 'Dz', Љ: 'Lj', Њ: 'Nj', Џ: 'Dž', Ј: 'J',
};
const GRIEKS = {
  α: 'a', ά: 'a', β: 'v', γ: 'g', δ: 'd', ε: 'e', έ: 'e', ζ: 'z', η: 'i', ή: 'i', θ: 'th', ι: 'i', ί: 'i', ϊ: 'i', ΐ: 'i', κ: 'k',
  λ: 'l', μ: 'm', ν: 'n', ξ: 'x', ο: 'o', ό: 'o', π: 'p', ρ: 'r', σ: 's', ς: 's', τ: 't', υ: 'y', ύ: 'y', ϋ: 'y', φ: 'f',
  χ: 'ch', ψ: 'ps', ω: 'o', ώ: 'o',
};
const ARMEENS = {
  ա: 'a', բ: 'b', գ: 'g', դ: 'd', ե: 'e', զ: 'z', է: 'e', ը: 'y', թ: 't', ժ: 'zh', ի: 'i', լ: 'l', խ: 'kh', ծ: 'ts', կ: 'k',
  հ: 'h', ձ: 'dz', ղ: 'gh', ճ: 'ch', մ: 'm', յ: 'y', ն: 'n', շ: 'sh', ո: 'o', չ: 'ch', պ: 'p', ջ: 'j', ռ: 'r', ս: 's',
  վ: 'v', տ: 't', ր: 'r', ց: 'ts', ւ: 'v', փ: 'p', ք: 'k', օ: 'o', ֆ: 'f', և: 'ev',
};

function kyrillischNaarLatijn(t) {
  let uit = '';
  for (let i = 0; i < t.length; i++) {
    const ch = t[i];
    const groot = ch.toUpperCase();
    const l = KYRILLISCH[groot];
    if (l === undefined) { uit += ch; continue; }
    const kleinLetter = ch !== groot;
    // "ye" at the start of a word for Е is left out for readability; plain e.
    uit += kleinLetter ? l.toLowerCase() : l;
  }
  // Russian -ий endings read as -iy; -ый as -y.
  return uit.replace(/iy\b/g, 'iy').replace(/yy\b/g, 'y');
}

function griekseNaarLatijn(t) {
  let uit = '';
  for (const ch of t) {
    const klein = ch.toLowerCase();
    const l = GRIEKS[klein];
    if (l === undefined) { uit += ch; continue; }
    uit += ch !== klein ? l.charAt(0).toUpperCase() + l.slice(1) : l;
  }
  return uit.replace(/ou/g, 'ou').replace(/Ou/g, 'Ou');
}

function armeenseNaarLatijn(t) {
  let uit = '';
  for (const ch of t) {
    const klein = ch.toLowerCase();
    const l = ARMEENS[klein];
    if (l === undefined) { uit += ch; continue; }
    uit += ch !== klein ? l.charAt(0).toUpperCase() + l.slice(1) : l;
  }
  return uit.replace(/yan\b/g, 'yan');
}

const uniek = (lijst) => [...new Set(lijst.filter((x) => typeof x === 'string' && x.trim() && !/[0-9]/.test(x)))];

// Builds every name area from the locale data (allLocales of faker).
function laadNamen(locales) {
  const p = (code) => (locales[code] && locales[code].person) || {};
  const m = (code) => { const f = p(code).first_name || {}; return f.male || f.generic || []; };
  const v = (code) => { const f = p(code).first_name || {}; return f.female || f.generic || []; };
  const a = (code) => { const l = p(code).last_name || {}; return l.generic || l.male || []; };
  const av = (code) => { const l = p(code).last_name || {}; return l.female || null; };
  const omzet = (lijst, f) => lijst.map(f);
  const gebied = (mm, vv, aa, extra = {}) => ({ m: uniek(mm), v: uniek(vv), a: uniek(aa), av: extra.av ? uniek(extra.av) : null, omgekeerd: !!extra.omgekeerd, mix: extra.mix || null });

  const ru = (code) => gebied(omzet(m(code), kyrillischNaarLatijn), omzet(v(code), kyrillischNaarLatijn),
    omzet(p(code).last_name.male || a(code), kyrillischNaarLatijn), { av: av(code) ? omzet(av(code), kyrillischNaarLatijn) : null });

  const G = {
    nl: gebied(m('nl'), v('nl'), a('nl').concat(EIGEN.nlA), { mix: [['sr', 0.12], ['mag', 0.08], ['be', 0.03]] }),
    be: gebied(m('nl_BE').concat(m('fr')), v('nl_BE').concat(v('fr')), a('nl_BE').concat(EIGEN.beA), { mix: [['mag', 0.08], ['wafr', 0.08]] }),
    de: gebied(m('de'), v('de'), a('de'), { mix: [['tr', 0.06], ['hr', 0.03], ['wafr', 0.03]] }),
    at: gebied(m('de_AT'), v('de_AT'), a('de_AT'), { mix: [['hr', 0.05], ['rs', 0.04], ['tr', 0.04]] }),
    ch: gebied(m('de_CH').concat(m('fr_CH')), v('de_CH').concat(v('fr_CH')), a('de_CH').concat(a('fr_CH')), { mix: [['al', 0.08], ['wafr', 0.04]] }),
    lu: gebied(m('fr').concat(m('de')), v('fr'), a('fr').concat(a('de_CH')), { mix: [['pt', 0.15]] }),
    gb: gebied(m('en_AU'), v('en_AU'), a('en_AU').concat(EIGEN.waA.slice(0, 10), EIGEN.scA.slice(0, 10)), { mix: [['ghana', 0.05], ['ng', 0.04], ['car', 0.05], ['ie', 0.05]] }),
    sc: gebied(m('en_AU'), v('en_AU'), EIGEN.scA, { mix: [['gb', 0.1], ['ie', 0.05]] }),
    wa: gebied(m('en_AU'), v('en_AU'), EIGEN.waA, { mix: [['gb', 0.2]] }),
    ie: gebied(m('en_AU'), v('en_AU'), EIGEN.ieA, { mix: [['gb', 0.1]] }),
    au: gebied(m('en_AU').concat(m('en_AU_ocker')), v('en_AU'), a('en_AU').concat(a('en_AU_ocker')), { mix: [['gr', 0.04], ['it', 0.04], ['hr', 0.03]] }),
    us: gebied(m('en'), v('en'), a('en_AU').concat(a('en').slice(0, 120)), { mix: [['mx', 0.15], ['car', 0.05]] }),
    car: gebied(m('en_AU'), v('en_AU'), a('en_AU').concat(W('Campbell Brown Williams Reid Bailey Gordon Lowe Bell Morgan Lawrence Nicholson Pinnock Leon Mattocks Blackwood Cephas')), {}),
    fr: gebied(m('fr'), v('fr'), a('fr'), { mix: [['wafr', 0.14], ['mag', 0.1], ['pt', 0.03]] }),
    es: gebied(m('es'), v('es'), a('es')),
    mx: gebied(m('es_MX'), v('es_MX'), a('es_MX')),
    ar2: gebied(m('es'), v('es'), a('es').concat(a('it').slice(0, 400))),
    pt: gebied(m('pt_PT'), v('pt_PT'), a('pt_PT')),
    br: gebied(m('pt_BR'), v('pt_BR'), a('pt_BR').concat(a('pt_PT'))),
    it: gebied(m('it').slice(0, 500), v('it'), a('it')),
    mt: gebied(m('it').slice(0, 200).concat(m('en_AU')), v('it'), EIGEN.mtA),
    gi: gebied(m('en_AU').concat(m('es')), v('en_AU'), a('en_AU').concat(a('es'))),
    dk: gebied(m('da'), v('da'), a('da')),
    fo: gebied(m('da'), v('da'), a('da').concat(W('Joensen Hansen Olsen Jacobsen Poulsen Petersen Mortensen Davidsen Vatnhamar Nattestad Edmundsson Frederiksberg'))),
    no: gebied(m('nb_NO'), v('nb_NO'), a('nb_NO')),
    se: gebied(m('sv'), v('sv'), a('sv')),
    fi: gebied(m('fi'), v('fi'), a('fi')),
    is: gebied(EIGEN.isM, EIGEN.isV, EIGEN.isA, { av: EIGEN.isAV }),
    pl: gebied(m('pl'), v('pl'), a('pl')),
    cz: gebied(m('cs_CZ'), v('cs_CZ'), p('cs_CZ').last_name.male, { av: av('cs_CZ') }),
    sk: gebied(m('sk'), v('sk'), p('sk').last_name.male, { av: av('sk') }),
    hu: gebied(m('hu'), v('hu'), a('hu')),
    ro: gebied(m('ro'), v('ro'), a('ro')),
    md: gebied(m('ro_MD'), v('ro_MD'), a('ro_MD')),
    hr: gebied(m('hr'), v('hr'), a('hr').filter((x) => !x.includes(' '))),
    rs: gebied(m('sr_RS_latin'), v('sr_RS_latin'), a('sr_RS_latin')),
    si: gebied(m('sl_SI'), v('sl_SI'), a('sl_SI')),
    mk: gebied(omzet(m('mk'), kyrillischNaarLatijn), omzet(v('mk'), kyrillischNaarLatijn), omzet(p('mk').last_name.male, kyrillischNaarLatijn), { av: omzet(av('mk'), kyrillischNaarLatijn) }),
    bg: gebied(omzet(m('mk'), kyrillischNaarLatijn), omzet(v('mk'), kyrillischNaarLatijn), omzet(p('mk').last_name.male.filter((x) => /(ов|ев)$/.test(x)), kyrillischNaarLatijn)),
    ru: ru('ru'),
    ua: gebied(omzet(m('uk'), kyrillischNaarLatijn), omzet(v('uk'), kyrillischNaarLatijn), omzet(a('uk').concat(p('uk').last_name.male || []), kyrillischNaarLatijn)),
    gr: gebied(omzet(m('el'), griekseNaarLatijn), omzet(v('el'), griekseNaarLatijn), omzet(a('el').filter((x) => !/ου$/.test(x)), griekseNaarLatijn)),
    am: gebied(omzet(m('hy'), armeenseNaarLatijn), omzet(v('hy'), armeenseNaarLatijn), omzet(a('hy'), armeenseNaarLatijn)),
    ge: gebied(EIGEN.geM, EIGEN.geM, EIGEN.geA),
    az: gebied(m('az'), v('az'), p('az').last_name.male, { av: av('az') }),
    tr: gebied(m('tr').slice(0, 400), v('tr'), a('tr')),
    al: gebied(EIGEN.alM, v('it').slice(0, 40), EIGEN.alA),
    lt: gebied(EIGEN.ltM, v('lv'), EIGEN.ltA),
    lv: gebied(m('lv'), v('lv'), p('lv').last_name.male, { av: av('lv') }),
    il: gebied(EIGEN.ilM, v('en').slice(0, 30), EIGEN.ilA),
    mag: gebied(EIGEN.magM, EIGEN.magV, EIGEN.magA),
    ar: gebied(EIGEN.arM, EIGEN.arV, EIGEN.arA),
    ir: gebied(EIGEN.irM, EIGEN.arV, EIGEN.irA),
    uz: gebied(m('uz_UZ_latin'), v('uz_UZ_latin'), p('uz_UZ_latin').last_name.male, { av: av('uz_UZ_latin') }),
    wafr: gebied(m('fr_SN'), v('fr_SN'), a('fr_SN')),
    ghana: gebied(m('en_GH'), v('en_GH'), a('en_GH')),
    ng: gebied(m('en_NG').concat(m('yo_NG')), v('en_NG').concat(v('yo_NG')), a('en_NG').concat(a('yo_NG'))),
    oafr: gebied(EIGEN.oafrM, v('en_GH'), EIGEN.oafrA),
    za: gebied(m('zu_ZA').concat(m('en_ZA'), m('af_ZA')), v('zu_ZA').concat(v('en_ZA')), a('zu_ZA').concat(a('en_ZA'), a('af_ZA'))),
    in: gebied(m('en_IN'), v('en_IN'), a('en_IN')),
    np: gebied(m('en_NP'), v('en_NP'), a('en_NP')),
    cn: gebied(EIGEN.cnM, EIGEN.cnV, EIGEN.cnA, { omgekeerd: true }),
    hk: gebied(m('en_AU'), v('en_AU'), a('en_HK')),
    jp: gebied(EIGEN.jpM, EIGEN.jpV, EIGEN.jpA),
    kr: gebied(EIGEN.krM, EIGEN.krV, EIGEN.krA, { omgekeerd: true }),
    mn: gebied(EIGEN.mnM, EIGEN.mnM, EIGEN.mnA),
    vn: gebied(m('vi'), v('vi'), a('vi'), { omgekeerd: true }),
    th: gebied(EIGEN.thM, EIGEN.thM, EIGEN.thA),
    my: gebied(EIGEN.myM, EIGEN.arV, EIGEN.myA),
    id: gebied(m('id_ID'), v('id_ID'), p('id_ID').last_name.male),
    ph: gebied(m('en_AU'), v('en_AU'), a('es')),
    sr: gebied(EIGEN.srM, EIGEN.srV, EIGEN.srA),
  };
  for (const [k, g] of Object.entries(G)) {
    if (!g.m.length || !g.a.length) throw new Error('naamgebied ' + k + ' heeft geen namen');
  }
  return G;
}

module.exports = { laadNamen, kyrillischNaarLatijn, griekseNaarLatijn, armeenseNaarLatijn };
